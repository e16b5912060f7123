#include "support/timing.h"

#include <time.h>

#include <algorithm>

namespace quintrelo::bench {
namespace {

// Long enough that the clock's resolution and the loop cost nothing.
constexpr double kMinRunSeconds = 0.1;

// The CPU time of this thread, kernel time included: time in which other
// programs on the machine run instead of the benchmark does not count.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsFor(const std::function<void()>& operation, long repetitions) {
  const double start = CpuSeconds();
  for (long i = 0; i < repetitions; ++i) {
    operation();
  }
  return CpuSeconds() - start;
}

// How often one run repeats the operation; calling it once warms up too.
long RepetitionsPerRun(const std::function<void()>& operation) {
  const double once = SecondsFor(operation, 1);
  return std::max(1L, static_cast<long>(kMinRunSeconds / std::max(once, 1e-9)));
}

}  // namespace

PairTimes TimePair(const std::function<void()>& ours, const std::function<void()>& peer) {
  const long oursRepetitions = RepetitionsPerRun(ours);
  const long peerRepetitions = RepetitionsPerRun(peer);
  PairTimes times;
  for (int run = 0; run < kRuns; ++run) {
    times.Ours.push_back(SecondsFor(ours, oursRepetitions) / static_cast<double>(oursRepetitions));
    times.Peer.push_back(SecondsFor(peer, peerRepetitions) / static_cast<double>(peerRepetitions));
  }
  return times;
}

RunTimes TimeOne(const std::function<void()>& operation) {
  const long repetitions = RepetitionsPerRun(operation);
  RunTimes times;
  for (int run = 0; run < kRuns; ++run) {
    times.push_back(SecondsFor(operation, repetitions) / static_cast<double>(repetitions));
  }
  return times;
}

}  // namespace quintrelo::bench
