#pragma once

#include "tools/date/clock.h"

namespace quintrelo::test_support {

// A clock that stands at whatever moment the test sets; install it with
// InstallClock for the code under test to see it.
class FixedClock : public Clock {
 public:
  explicit FixedClock(TDateTime now) : now_(now) {}
  TDateTime Now() const override { return now_; }
  void Set(TDateTime now) { now_ = now; }

 private:
  TDateTime now_;
};

}  // namespace quintrelo::test_support
