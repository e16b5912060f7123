/*
 * Turns measured runs into result lines for the table script: ThroughputRow converts each run's
 * seconds into a rate, and each Print writes one tab-separated line on standard output.
 */
#include "support/report.h"

#include <cstdio>
#include <utility>

namespace quintrelo::bench {

void Print(const Row& row) {
  std::printf("row\t%s\t%.6g\t%.6g\t%.6g\t%d\t%.6g\t%.6g\t%.6g\t%d\t%s\t%.4f\t%s\t%g\n",
              row.What.c_str(), row.Ours.Median, row.Ours.Min, row.Ours.Max, row.Ours.Runs,
              row.Peer.Median, row.Peer.Min, row.Peer.Max, row.Peer.Runs, row.Unit.c_str(),
              row.Ours.Median / row.Peer.Median, row.AtLeast ? "ge" : "le", row.Target);
  // Flushed at once so each line appears as soon as it is measured, even when standard output is a
  // buffered pipe.
  std::fflush(stdout);
}

void Print(const LimitRow& row) {
  std::printf("limit\t%s\t%d\t%s\t%.6g\t%.6g\t%.6g\t%g\t%.6g\t%.6g\t%.6g\t%g\t%g\n",
              row.What.c_str(), row.Runs, row.Failure.c_str(), row.CpuSeconds.Median,
              row.CpuSeconds.Min, row.CpuSeconds.Max, row.CpuGoalSeconds, row.PeakMiB.Median,
              row.PeakMiB.Min, row.PeakMiB.Max, row.PeakGoalMiB, row.TimeoutSeconds);
  std::fflush(stdout);
}

double MegabytesPerSecond(double bytes, double seconds) {
  // For example, 50e6 bytes in 0.5 s give 100 MB/s.
  return bytes / seconds / 1e6;
}

Row ThroughputRow(std::string what, double bytes, const PairTimes& times, double target) {
  const auto throughput = [bytes](double seconds) { return MegabytesPerSecond(bytes, seconds); };
  const Spread ours = SpreadOf(times.Ours, throughput);
  const Spread peer = SpreadOf(times.Peer, throughput);
  // AtLeast is true because a higher rate is better.
  return {std::move(what), ours, peer, "MB/s", true, target};
}

}  // namespace quintrelo::bench
