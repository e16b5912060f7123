#pragma once

#include <string>

#include "support/statistics.h"
#include "support/timing.h"

namespace quintrelo::bench {

// One line of the result table, written to standard output as tab-separated
// fields for bench/print_table.py:
//   row, what, ours median, min, max, runs, peer median, min, max, runs,
//   unit, ratio, comparison ("ge" or "le"), target.
// The ratio of the medians, ours over the peer's, is what the target is
// checked against.
struct Row {
  std::string What;
  Spread Ours;
  Spread Peer;
  std::string Unit;
  bool AtLeast = true;  // the ratio must reach the target, else stay below it
  double Target = 0;
};

void Print(const Row& row);

// Throughput in MB/s (10^6 bytes) of BYTES handled in SECONDS.
double MegabytesPerSecond(double bytes, double seconds);

// A row comparing throughputs on the same input, each run's time turned into
// its throughput.
Row ThroughputRow(std::string what, double bytes, const PairTimes& times, double target);

// One line of the table of hostile and huge inputs, for bench/print_table.py:
//   limit, what, runs, failure, CPU median, min, max, CPU goal,
//   peak median, min, max, peak goal, timeout.
// CPU time is in seconds, peak memory in MiB. FAILURE is empty when every
// run ended as it should; otherwise it tells how the last run ended
// ("timeout", "memory guard", "exit 1", "signal 6", ...), and the figures
// are that run's until then.
struct LimitRow {
  std::string What;
  int Runs = 0;
  std::string Failure;
  Spread CpuSeconds;
  double CpuGoalSeconds = 0;
  Spread PeakMiB;
  double PeakGoalMiB = 0;
  double TimeoutSeconds = 0;
};

void Print(const LimitRow& row);

}  // namespace quintrelo::bench
