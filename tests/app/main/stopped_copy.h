#pragma once

#include <sys/types.h>

#include <string>

#include "tools/files/unique_fd.h"

namespace quintrelo::test_support {

// A process of PROGRAM stopped right after its exec, before it ran a line of
// its own, as Ctrl+Z, a debugger or SIGSTOP at the wrong moment leave one.
// Its standard input and output are pipes to the test.
class StoppedCopy {
 public:
  explicit StoppedCopy(const std::string& program);
  // Kills and reaps a process that is still there.
  ~StoppedCopy();
  StoppedCopy(const StoppedCopy&) = delete;
  StoppedCopy& operator=(const StoppedCopy&) = delete;

  pid_t Pid() const { return pid_; }
  void Continue() const;
  // The next line it writes, without the line feed; what it wrote before it
  // ended without one.
  std::string ReadLine() const;
  // Closes its input and waits for its end: the exit status, or -1 when a
  // signal ended it.
  int Wait();

 private:
  pid_t pid_ = -1;
  UniqueFd input_;
  UniqueFd output_;
};

}  // namespace quintrelo::test_support
