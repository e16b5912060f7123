#pragma once

#include <string>

namespace quintrelo::bench {

// One line of the result table, written to standard output as tab-separated
// fields for bench/print_table.py:
//   row, what, ours, peer, unit, ratio, comparison ("ge" or "le"), target.
// The ratio is what the target is checked against.
struct Row {
  std::string What;
  double Ours = 0;
  double Peer = 0;
  std::string Unit;
  double Ratio = 0;
  bool AtLeast = true;  // the ratio must reach the target, else stay below it
  double Target = 0;
};

void Print(const Row& row);

// Throughput in MB/s (10^6 bytes) of BYTES handled in SECONDS.
double MegabytesPerSecond(double bytes, double seconds);

// A row comparing throughputs on the same input: the ratio is ours / peer's.
Row ThroughputRow(std::string what, double bytes, double oursSeconds, double peerSeconds,
                  double target);

}  // namespace quintrelo::bench
