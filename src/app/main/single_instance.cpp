#include "app/main/single_instance.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>
#include <vector>

#include "app/main/instances.h"

namespace quintrelo {

namespace {

constexpr std::chrono::milliseconds kFirstPause{2};
constexpr std::chrono::milliseconds kLongestPause{250};
constexpr std::chrono::seconds kDecisionBound{3};

// Paces the looks at younger copies that have not decided. One decides
// within milliseconds of becoming visible, so the first looks come quickly
// and later ones less and less often. One that has not decided by the bound
// is stopped or hung, and this copy runs: once that one goes on, it finds
// this one running and yields.
class DecisionWait {
 public:
  // Sleeps until the next look; false once the bound has passed.
  bool PauseBeforeNextLook() {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline_) {
      return false;
    }
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause_, deadline_ - now));
    pause_ = std::min(pause_ * 2, kLongestPause);
    return true;
  }

 private:
  const std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + kDecisionBound;
  std::chrono::milliseconds pause_ = kFirstPause;
};

bool StartedBefore(const RunningCopy& a, const RunningCopy& b) {
  return std::tie(a.startTime, a.pid) < std::tie(b.startTime, b.pid);
}

}  // namespace

CopyVerdict JudgeOtherCopies(const std::string& exeName, std::int32_t selfPid,
                             const std::string& procDir) {
  const std::vector<RunningCopy> copies = FindRunningCopies(exeName, procDir);
  const auto self = std::find_if(copies.begin(), copies.end(), [selfPid](const RunningCopy& copy) {
    return copy.pid == selfPid;
  });
  bool youngerDeciding = false;
  for (const RunningCopy& other : copies) {
    if (other.pid == selfPid) {
      continue;
    }
    // A process that cannot see itself cannot place itself; it yields.
    if (other.holdsMark || self == copies.end() || StartedBefore(other, *self)) {
      return CopyVerdict::kEnd;
    }
    youngerDeciding = true;
  }
  return youngerDeciding ? CopyVerdict::kWait : CopyVerdict::kRun;
}

// Without the mark the copy still runs; a copy waiting for it then waits
// until it ends.
RunningMark::RunningMark() : file_(memfd_create(kRunningMarkName, MFD_CLOEXEC)) {}

std::optional<RunningMark> ClaimTheRun(const std::string& exeName, const std::string& procDir) {
  DecisionWait wait;
  while (true) {
    switch (JudgeOtherCopies(exeName, getpid(), procDir)) {
      case CopyVerdict::kRun:
        return RunningMark();
      case CopyVerdict::kEnd:
        return std::nullopt;
      case CopyVerdict::kWait:
        if (!wait.PauseBeforeNextLook()) {
          return RunningMark();
        }
        break;
    }
  }
}

}  // namespace quintrelo
