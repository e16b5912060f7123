#pragma once

#include "tools/date/datetime.h"

namespace quintrelo {

// The one way in which the program learns the current local time, so that
// tests can put any moment in its place.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TDateTime Now() const = 0;
};

// The clock in use: the system clock unless a test installed another one.
const Clock& CurrentClock();
// Installs `clock` (not owned) in place of the system clock; nullptr puts the
// system clock back.
void InstallClock(const Clock* clock);

// The current local date-time of the clock in use.
TDateTime Now();

}  // namespace quintrelo
