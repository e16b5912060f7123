#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/files/unique_fd.h"

namespace quintrelo {

enum class CopyVerdict {
  kRun,   // no other copy: this one runs
  kEnd,   // another copy runs already, or started before this one
  kWait,  // only younger copies, which have not decided yet
};

// What the copy `selfPid` of `exeName` does about the other copies that /proc
// shows. Of copies that see each other, the one that started first (start
// time, then the lower process id) runs. A younger copy may have looked
// before this one was visible and so be running already: until it holds the
// mark of the copy that runs or has gone, it is waited for.
CopyVerdict JudgeOtherCopies(const std::string& exeName, std::int32_t selfPid,
                             const std::string& procDir = "/proc");

// The mark of the copy that runs, held while it lives.
class RunningMark {
 public:
  RunningMark();

 private:
  UniqueFd file_;
};

// The mark when this process is the one copy of `exeName` that runs;
// nothing when it is to end. Waits while younger copies decide, but a few
// seconds at most: a copy stopped before it decided must not keep every
// copy from running.
std::optional<RunningMark> ClaimTheRun(const std::string& exeName,
                                       const std::string& procDir = "/proc");

}  // namespace quintrelo
