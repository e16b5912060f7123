/*
 * Checks the TDateTime encoding, which counts whole days since 30 December 1899 and adds the time
 * of day as a fraction. It also checks decoding back into parts, the conversion of Unix time to
 * local time, and the system clock's Now.
 */
#include "tools/date/datetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tools/date/clock.h"

namespace quintrelo {
namespace {

TEST(DateTime, CountsDaysFromThe30thOfDecember1899) {
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 30}), 0);
  EXPECT_DOUBLE_EQ(EncodeDateTime({1900, 1, 1}), 2);
  EXPECT_DOUBLE_EQ(EncodeDateTime({2000, 1, 1}), 36526);
  EXPECT_DOUBLE_EQ(EncodeDateTime({2026, 12, 17, 18, 0, 0, 0}), 46373.75);
  // On a negative day the time fraction is subtracted: the day before the epoch is -1, and 06:00
  // makes it -1.25, not -0.75.
  EXPECT_DOUBLE_EQ(EncodeDateTime({1899, 12, 29, 6, 0, 0, 0}), -1.25);
}

TEST(DateTime, DecodesToTheMillisecond) {
  const DateTimeParts parts = DecodeDateTime(EncodeDateTime({2027, 1, 2, 8, 5, 9, 123}));
  EXPECT_EQ(parts.Year, 2027);
  EXPECT_EQ(parts.Month, 1);
  EXPECT_EQ(parts.Day, 2);
  EXPECT_EQ(parts.Hour, 8);
  EXPECT_EQ(parts.Minute, 5);
  EXPECT_EQ(parts.Second, 9);
  EXPECT_EQ(parts.Millisecond, 123);

  const DateTimeParts leap = DecodeDateTime(EncodeDateTime({2024, 2, 29}));
  EXPECT_EQ(leap.Month, 2);
  EXPECT_EQ(leap.Day, 29);
}

TEST(DateTime, OutOfRangeValuesDecodeWithoutFault) {
  // 0.0 / 0.0 is NaN and 1.0 / 0.0 is infinity; each one must still decode to a year from 1 to
  // 9999.
  for (const double value : {1e300, -1e300, 0.0 / 0.0, 1.0 / 0.0}) {
    const DateTimeParts parts = DecodeDateTime(value);
    EXPECT_GE(parts.Year, 1);
    EXPECT_LE(parts.Year, 9999);
  }
}

TEST(DateTime, UnixTimeBecomesLocalTime) {
  // tzset makes the C library read TZ again; at the end the variable is removed and read once
  // more, so later tests see the process's own zone.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // 2009-03-05 12:00:00 UTC is 13:00 in Berlin.
  EXPECT_DOUBLE_EQ(UnixTimeToLocalDateTime(1236254400), EncodeDateTime({2009, 3, 5, 13, 0, 0, 0}));
  unsetenv("TZ");
  tzset();
}

// The fraction of the second counts forward in time on both sides of
// 30 December 1899, where the day count turns negative.
TEST(DateTime, UnixTimeKeepsTheFractionOfItsSecond) {
  setenv("TZ", "UTC", 1);
  tzset();
  constexpr double kSecond = 1.0 / 86400;
  struct Case {
    std::int64_t seconds;
    std::int64_t nanoseconds;
    double expected;
  };
  // 1800-01-01 lies 36524 - 2 = 36522 days before the epoch, and its 10.25 seconds are subtracted,
  // as on any negative day.
  const Case cases[] = {
      {1236254400, 0, 39877.5},  // 2009-03-05 12:00:00
      {1236254400, 500'000'000, 39877.5 + 0.5 * kSecond},
      {1236254400, 999'000'000, 39877.5 + 0.999 * kSecond},
      {-2209161600, 750'000'000, 0.75 * kSecond},            // 1899-12-30 00:00:00
      {-2209161601, 500'000'000, -1 - 86399.5 * kSecond},    // 1899-12-29 23:59:59
      {-5364662390, 250'000'000, -36522 - 10.25 * kSecond},  // 1800-01-01 00:00:10
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(UnixTimeToLocalDateTime(c.seconds, c.nanoseconds), c.expected)
        << c.seconds << "." << c.nanoseconds;
  }
  unsetenv("TZ");
  tzset();
}

TEST(Clock, SystemClockTellsTheLocalPresent) {
  // Read before Now, so the two readings differ only by the time between the calls; the check
  // allows up to two seconds.
  const std::time_t before = std::time(nullptr);
  const TDateTime now = Now();
  EXPECT_NEAR(now, UnixTimeToLocalDateTime(before), 2.0 / 86400);
}

}  // namespace
}  // namespace quintrelo
