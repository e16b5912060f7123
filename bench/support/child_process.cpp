/*
 * Starts bench children with posix_spawn and watches them until they end. ChildCommand builds the
 * argv and envp arrays once, and Spawn hands them over with output sent to /dev/null. AwaitChild
 * polls a pidfd every kWatchIntervalMs and kills a child that passes the deadline or the memory
 * guard. It then reaps the child with wait4 to get its CPU time and peak memory.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <utility>

#include "support/inputs.h"

extern char** environ;

namespace quintrelo::bench {
namespace {

// How often a waiting child's memory is looked at.
constexpr int kWatchIntervalMs = 50;

// The pointers alias the strings' buffers, so STRINGS must neither change nor move while the
// pointers are in use. The trailing null ends the array, as exec expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Reads VmRSS, in kB, from the child's status file. If the file or the line is missing, the result
// is 0, which stays under any non-negative guard.
double ResidentMiB(pid_t child) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kib) {
      break;
    }
    status.ignore(256, '\n');
  }
  return kib / 1024.0;
}

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// The blocking wait4 collects the status and resource usage. Only the Exited case is split into
// Exited or Signalled; a killed child keeps its reason and a Status of 0. ru_maxrss is in KiB on
// Linux, so 204800 gives 200 MiB.
ChildEnd Reap(pid_t child, ChildEnd::Kind killedAs) {
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  ChildEnd end;
  end.How = killedAs;
  if (killedAs == ChildEnd::Kind::Exited) {
    end.How = WIFEXITED(status) ? ChildEnd::Kind::Exited : ChildEnd::Kind::Signalled;
    end.Status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
  }
  end.CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  end.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return end;
}

ChildEnd KillAndReap(pid_t child, ChildEnd::Kind why) {
  kill(child, SIGKILL);
  return Reap(child, why);
}

}  // namespace

ChildCommand::ChildCommand(std::vector<std::string> arguments,
                           const std::vector<std::string>& extraEnvironment,
                           std::string workingDirectory)
    : arguments_(std::move(arguments)), workingDirectory_(std::move(workingDirectory)) {
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment_.emplace_back(*variable);
  }
  environment_.insert(environment_.end(), extraEnvironment.begin(), extraEnvironment.end());
  // Built after both string vectors are final. Copying is deleted because these pointers would
  // still point into the source object.
  argv_ = Pointers(arguments_);
  envp_ = Pointers(environment_);
}

pid_t ChildCommand::Spawn() const {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (!workingDirectory_.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, workingDirectory_.c_str());
  }
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv_[0], &actions, nullptr, argv_.data(), envp_.data());
  posix_spawn_file_actions_destroy(&actions);
  Require(failed == 0, arguments_[0] + " starts");
  return child;
}

ChildEnd AwaitChild(pid_t child, const ChildLimits& limits) {
  // A descriptor that becomes readable when the child ends (glibc 2.36
  // declares no C++ wrapper for it).
  const auto handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  Require(handle >= 0, "the child can be waited for");
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(limits.TimeoutSeconds);
  pollfd ended{handle, POLLIN, 0};
  ChildEnd::Kind how = ChildEnd::Kind::Exited;
  // poll returns 0 on each 50 ms timeout. The loop leaves once the pidfd reports POLLIN, or when a
  // limit breaks out of it.
  while (poll(&ended, 1, kWatchIntervalMs) == 0 || (ended.revents & POLLIN) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      how = ChildEnd::Kind::TimedOut;
      break;
    }
    if (ResidentMiB(child) > limits.MemoryGuardMiB) {
      how = ChildEnd::Kind::OverMemory;
      break;
    }
  }
  close(handle);
  return how == ChildEnd::Kind::Exited ? Reap(child, how) : KillAndReap(child, how);
}

}  // namespace quintrelo::bench
