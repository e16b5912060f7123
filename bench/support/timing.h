#pragma once

#include <functional>
#include <vector>

namespace quintrelo::bench {

// The time of one operation in seconds, one figure per run.
using RunTimes = std::vector<double>;

struct PairTimes {
  RunTimes Ours;
  RunTimes Peer;
};

inline constexpr int kRuns = 7;

// Times OURS and PEER on the same input, in CPU time of the calling thread:
// each run repeats an operation until
// it has taken a measurable while, and the two sides alternate run by run so
// that drift of the machine reaches both, kRuns runs each. The first call of
// each side warms caches and is not timed.
PairTimes TimePair(const std::function<void()>& ours, const std::function<void()>& peer);

// The same for one side alone.
RunTimes TimeOne(const std::function<void()>& operation);

}  // namespace quintrelo::bench
