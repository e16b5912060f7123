#include "support/report.h"

#include <cstdio>
#include <utility>

namespace quintrelo::bench {

void Print(const Row& row) {
  std::printf("row\t%s\t%.6g\t%.6g\t%s\t%.4f\t%s\t%g\n", row.What.c_str(), row.Ours, row.Peer,
              row.Unit.c_str(), row.Ratio, row.AtLeast ? "ge" : "le", row.Target);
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
  return bytes / seconds / 1e6;
}

Row ThroughputRow(std::string what, double bytes, double oursSeconds, double peerSeconds,
                  double target) {
  const double ours = MegabytesPerSecond(bytes, oursSeconds);
  const double peer = MegabytesPerSecond(bytes, peerSeconds);
  return {std::move(what), ours, peer, "MB/s", ours / peer, true, target};
}

}  // namespace quintrelo::bench
