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

// A younger copy decides within milliseconds of becoming visible.
constexpr std::chrono::milliseconds kDecisionPoll{2};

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
  while (true) {
    switch (JudgeOtherCopies(exeName, getpid(), procDir)) {
      case CopyVerdict::kRun:
        return RunningMark();
      case CopyVerdict::kEnd:
        return std::nullopt;
      case CopyVerdict::kWait:
        std::this_thread::sleep_for(kDecisionPoll);
        break;
    }
  }
}

}  // namespace quintrelo
