/*
 * Supplies the current local time through a replaceable Clock: by default one that reads
 * CLOCK_REALTIME, converts it with localtime_r and encodes it as a TDateTime, or whichever clock
 * InstallClock set last.
 */
#include "tools/date/clock.h"

#include <ctime>

namespace quintrelo {

namespace {

class SystemClock : public Clock {
 public:
  TDateTime Now() const override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Nanoseconds are cut to whole milliseconds, e.g. 123456789 ns gives 123 ms.
    return EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 1'000'000)});
  }
};

const SystemClock kSystemClock;
const Clock* installedClock = &kSystemClock;

}  // namespace

const Clock& CurrentClock() {
  return *installedClock;
}

void InstallClock(const Clock* clock) {
  installedClock = clock != nullptr ? clock : &kSystemClock;
}

TDateTime Now() {
  return CurrentClock().Now();
}

}  // namespace quintrelo
