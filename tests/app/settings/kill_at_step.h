#pragma once

#include <functional>

#include "app/settings/replace_steps.h"

namespace quintrelo::test_support {

// Runs Save in a child process that SIGKILL ends the moment a save reaches
// Step, as a kill from outside at that point would. True when it did; false
// when the child got through without reaching Step.
bool KilledAtStep(ReplaceStep step, const std::function<void()>& save);

}  // namespace quintrelo::test_support
