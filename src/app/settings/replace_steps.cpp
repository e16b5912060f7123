#include "app/settings/replace_steps.h"

#include <atomic>

namespace quintrelo {

namespace {

// Saves may run on several threads at once.
std::atomic<ReplaceStepHook> installedHook{nullptr};

}  // namespace

void InstallReplaceStepHook(ReplaceStepHook hook) {
  installedHook = hook;
}

void ReachStep(ReplaceStep step) {
  if (const ReplaceStepHook hook = installedHook.load()) {
    hook(step);
  }
}

}  // namespace quintrelo
