#include "app/main/stopped_copy.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace quintrelo::test_support {

namespace {

struct Pipe {
  UniqueFd read;
  UniqueFd write;
};

Pipe MakePipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// In the child between fork and exec: only calls that are safe there. A
// group of its own, led from the test's: should the test's group lose its
// tie to the session (its runner's shell ending), the kernel hangs up every
// stopped process in it.
[[noreturn]] void ExecTraced(const std::string& program, const Pipe& input, const Pipe& output) {
  setpgid(0, 0);
  dup2(input.read.Get(), STDIN_FILENO);
  dup2(output.write.Get(), STDOUT_FILENO);
  ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  execv(program.c_str(), argv);
  _exit(127);
}

void ExpectStop(pid_t pid, int options, int signal) {
  int status = 0;
  if (waitpid(pid, &status, options) != pid || !WIFSTOPPED(status) || WSTOPSIG(status) != signal) {
    throw std::runtime_error("the copy did not stop at its exec");
  }
}

}  // namespace

// Traced, the child stops once its exec is done; let go with SIGSTOP, it
// stays stopped there without a tracer.
StoppedCopy::StoppedCopy(const std::string& program) {
  Pipe input = MakePipe();
  Pipe output = MakePipe();
  pid_ = fork();
  if (pid_ < 0) {
    throw std::system_error(errno, std::generic_category(), "fork");
  }
  if (pid_ == 0) {
    ExecTraced(program, input, output);
  }
  input_ = std::move(input.write);
  output_ = std::move(output.read);
  ExpectStop(pid_, 0, SIGTRAP);
  ptrace(PTRACE_DETACH, pid_, nullptr, reinterpret_cast<void*>(SIGSTOP));
  ExpectStop(pid_, WUNTRACED, SIGSTOP);
}

StoppedCopy::~StoppedCopy() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void StoppedCopy::Continue() const {
  kill(pid_, SIGCONT);
}

std::string StoppedCopy::ReadLine() const {
  std::string line;
  char c = 0;
  while (read(output_.Get(), &c, 1) == 1 && c != '\n') {
    line += c;
  }
  return line;
}

int StoppedCopy::Wait() {
  input_.Close();
  int status = 0;
  const pid_t ended = waitpid(std::exchange(pid_, -1), &status, 0);
  return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace quintrelo::test_support
