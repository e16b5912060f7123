/*
 * Runs a save in a forked child whose step hook raises SIGKILL at the chosen step, and reports
 * from the parent whether the child died of that signal.
 */
#include "kill_at_step.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace quintrelo::test_support {

namespace {

ReplaceStep fatalStep;

void KillAtFatalStep(ReplaceStep step) {
  if (step == fatalStep) {
    raise(SIGKILL);
  }
}

}  // namespace

bool KilledAtStep(ReplaceStep step, const std::function<void()>& save) {
  const pid_t child = fork();
  if (child == 0) {
    fatalStep = step;
    InstallReplaceStepHook(KillAtFatalStep);
    try {
      save();
    } catch (...) {
    }
    // Exceptions are swallowed so that a save ending without reaching the step exits normally and
    // yields false.
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
         WTERMSIG(status) == SIGKILL;
}

}  // namespace quintrelo::test_support
