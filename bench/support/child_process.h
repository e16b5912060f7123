#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quintrelo::bench {

// A program to start as a child process: this process's environment plus
// some variables, a working directory of its choice, its output dropped.
// Everything is prepared up front, so that Spawn does nothing else.
class ChildCommand {
 public:
  ChildCommand(std::vector<std::string> arguments, const std::vector<std::string>& extraEnvironment,
               std::string workingDirectory = {});
  ChildCommand(const ChildCommand&) = delete;
  ChildCommand& operator=(const ChildCommand&) = delete;

  // Starts the program; the benchmark stops when it cannot.
  pid_t Spawn() const;

 private:
  std::vector<std::string> arguments_;
  std::vector<std::string> environment_;
  std::string workingDirectory_;
  std::vector<char*> argv_;
  std::vector<char*> envp_;
};

// How a child ended and what it cost: user and system time and the peak
// resident memory, from wait4's resource usage.
struct ChildEnd {
  enum class Kind { Exited, Signalled, TimedOut, OverMemory };
  Kind How = Kind::Exited;
  int Status = 0;  // the exit code or the signal
  double CpuSeconds = 0;
  double PeakMiB = 0;
};

struct ChildLimits {
  double TimeoutSeconds = 30;
  // Resident memory beyond which the child is killed, so that a runaway
  // child cannot take the machine's memory from everything else.
  double MemoryGuardMiB = 1e9;
};

// Waits for the child; one that outlasts the timeout (wall-clock time) or
// outgrows the memory guard is killed and reported so.
ChildEnd AwaitChild(pid_t child, const ChildLimits& limits);

}  // namespace quintrelo::bench
