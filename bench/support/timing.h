#pragma once

#include <functional>

namespace quintrelo::bench {

// The median time of one operation, in seconds, for our side and the peer's.
struct PairTimes {
  double ours = 0;
  double peer = 0;
};

inline constexpr int kRuns = 7;

// Times OURS and PEER on the same input, in CPU time of the calling thread:
// each run repeats an operation until
// it has taken a measurable while, the two sides alternate run by run so
// that drift of the machine reaches both, and each side's median of kRuns
// runs is kept. The first call of each side warms caches and is not timed.
PairTimes TimePair(const std::function<void()>& ours, const std::function<void()>& peer);

// The same for one side alone.
double TimeOne(const std::function<void()>& operation);

}  // namespace quintrelo::bench
