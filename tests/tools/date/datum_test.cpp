/*
 * Checks TDatum and its helpers: the year window from 1950 to 2049, month lengths and validity,
 * day arithmetic, ordering, formatting, and the parsing of day.month.year texts. A datum holds
 * either two-digit or four-digit years, and FullYear maps both onto the window for comparing,
 * validating and counting leap days. TodayDatum is tested against an installed FixedClock, which
 * must be uninstalled before the clock goes out of scope.
 */
#include "tools/date/datum.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/fixed_clock.h"

#include "tools/date/clock.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::FixedClock;

// Takes day, month and year in that order and casts each one to the datum's narrower field types.
TDatum D(int day, int month, int year) {
  return {static_cast<std::int8_t>(day), static_cast<std::int8_t>(month),
          static_cast<std::int16_t>(year)};
}

std::string Show(TDatum d) {
  return std::to_string(d.Day) + "/" + std::to_string(d.Month) + "/" + std::to_string(d.Year);
}

TEST(YearWindow, FoldsEveryYearInto1950To2049) {
  const std::pair<int, int> cases[] = {
      {0, 2000},    {49, 2049},   {50, 1950}, {99, 1999},  {2009, 2009}, {1999, 1999}, {2050, 1950},
      {2100, 2000}, {1949, 2049}, {-1, 1999}, {-50, 1950}, {-51, 1949},  {-149, 1851}};
  // The expectations fit 1950 + (year + 50) % 100, where the C++ remainder keeps the sign: -51
  // gives -1 and so 1949, and -149 gives 1851.
  for (const auto& [year, full] : cases) {
    EXPECT_EQ(FullYear(year), full) << year;
  }
  EXPECT_EQ(YearDiff(2009, 9), 0);
  EXPECT_EQ(YearDiff(10, 2009), 1);
  EXPECT_EQ(YearDiff(99, 0), -1);
  // YearDiff subtracts window years: 49 and 50 read as 2049 and 1950, so the difference is 99.
  EXPECT_EQ(YearDiff(49, 50), 99);
}

// Worked out by hand: INT32_MAX + 50 = 2147483697, remainder 97; INT32_MIN +
// 50 = -2147483598, remainder -98.
TEST(YearWindow, HoldsAtTheEndsOfThe32BitRange) {
  constexpr std::int32_t kMax = INT32_MAX;
  constexpr std::int32_t kMin = INT32_MIN;
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kMax, 2047}, {kMax - 49, 1998}, {kMax - 50, 1997}, {kMin, 1852}, {kMin + 1, 1853}};
  for (const auto& [year, full] : cases) {
    EXPECT_EQ(FullYear(year), full) << year;
  }
  // 2047 - 1852 = 195, using the remainders worked out above.
  EXPECT_EQ(YearDiff(kMax, kMin), 195);
  EXPECT_EQ(YearDiff(kMin, kMax), -195);
  EXPECT_EQ(YearDiff(kMax, 47), 0);
  EXPECT_EQ(YearDiff(kMin, -148), 0);
}

TEST(Calendar, MonthLengthsAndValidDays) {
  EXPECT_EQ(DaysInMonth(2, 0), 29);  // 2000
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 1), 28);
  EXPECT_EQ(DaysInMonth(2, 2024), 29);
  EXPECT_EQ(DaysInMonth(2, 2100), 29);  // reads as 2000 in the window
  EXPECT_EQ(DaysInMonth(4, 9), 30);
  EXPECT_EQ(DaysInMonth(12, 9), 31);

  EXPECT_TRUE(IsValidDatum(D(29, 2, 0)));
  EXPECT_FALSE(IsValidDatum(D(29, 2, 1)));
  EXPECT_FALSE(IsValidDatum(D(30, 2, 0)));
  EXPECT_TRUE(IsValidDatum(D(31, 12, 2009)));
  EXPECT_FALSE(IsValidDatum(D(31, 4, 9)));
  EXPECT_FALSE(IsValidDatum(D(0, 1, 9)));
  EXPECT_FALSE(IsValidDatum(D(1, 0, 9)));
  EXPECT_FALSE(IsValidDatum(D(1, 13, 9)));
  EXPECT_FALSE(IsValidDatum(D(-5, 3, 9)));
}

TEST(AddDays, WalksMonthsAndLeavesTwoDigitYearsAtYearEnd) {
  struct Case {
    TDatum from;
    std::int32_t days;
    TDatum expected;
  };
  // Running past 31 December leaves a two-digit year, so 15.12.2009 plus 20 days gives 4.1.10,
  // while a sum that stays inside the year keeps its four digits. A negative count only lowers the
  // day within its month, down to 0 and below.
  const Case cases[] = {
      {D(28, 2, 9), 1, D(1, 3, 9)},
      {D(28, 2, 8), 1, D(29, 2, 8)},
      {D(31, 1, 9), 30, D(2, 3, 9)},
      {D(15, 12, 2009), 20, D(4, 1, 10)},
      {D(15, 11, 2009), 20, D(5, 12, 2009)},
      {D(31, 12, 99), 1, D(1, 1, 0)},
      {D(31, 12, 1999), 1, D(1, 1, 0)},
      {D(31, 12, 49), 1, D(1, 1, 50)},
      {D(31, 12, 2049), 1, D(1, 1, 50)},
      {D(17, 6, 2026), 0, D(17, 6, 2026)},
      {D(1, 1, 0), 366, D(1, 1, 1)},
      {D(15, 3, 9), -10, D(5, 3, 9)},
      {D(15, 3, 9), -15, D(0, 3, 9)},
      {D(15, 3, 9), -20, D(-5, 3, 9)},
      {D(15, 3, 9), -250, D(21, 3, 9)},
      // A century of window years holds 36525 days.
      {D(1, 1, 30), 36525, D(1, 1, 30)},
      {D(17, 12, 2026), 36525 * 3 + 15, D(1, 1, 27)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddDays(c.from, c.days), c.expected) << Show(c.from) << " + " << c.days;
  }
}

TEST(AddDays, DatesWithoutDayOrMonthStayAsTheyAre) {
  for (const std::int32_t days : {0, 1, 40, -3, INT32_MAX}) {
    EXPECT_EQ(AddDays(ZeroDatum, days), ZeroDatum);
    EXPECT_EQ(AddDays(D(0, 3, 9), days), D(0, 3, 9));
    EXPECT_EQ(AddDays(D(5, 0, 9), days), D(5, 0, 9));
  }
}

TEST(AddDays, HugeLookAheadReturnsQuicklyAndMatchesTheCentury) {
  const TDatum far = AddDays(D(17, 12, 2026), INT32_MAX);
  // 2147483647 days after 17 Dec 2026 is 2147483647 mod 36525 days after it,
  // folded into the window's two-digit years.
  const TDatum near = AddDays(D(17, 12, 2026), INT32_MAX % 36525 + 36525);
  // 2147483647 = 58794 * 36525 + 32797, so NEAR counts exactly 58793 fewer centuries of 36525 days
  // and must land on the same date.
  EXPECT_EQ(far, near);
  EXPECT_TRUE(IsValidDatum(far));
}

TEST(CompareDatum, OrdersByWindowYearThenMonthThenDay) {
  EXPECT_GT(CompareDatum(D(1, 1, 10), D(31, 12, 2009)), 0);
  EXPECT_EQ(CompareDatum(D(5, 3, 9), D(5, 3, 2009)), 0);
  EXPECT_LT(CompareDatum(D(31, 12, 99), D(1, 1, 0)), 0);
  // 49 reads as 2049 and 50 as 1950, so the smaller two-digit year sorts later.
  EXPECT_GT(CompareDatum(D(1, 1, 49), D(31, 12, 50)), 0);
  // ZeroDatum sorts like a date in the window year 2000: after 31.12.1999 and before 1.1.2026.
  EXPECT_LT(CompareDatum(ZeroDatum, D(1, 1, 26)), 0);
  EXPECT_GT(CompareDatum(ZeroDatum, D(31, 12, 99)), 0);
  EXPECT_LT(CompareDatum(D(0, 3, 9), D(1, 3, 9)), 0);
  EXPECT_GT(CompareDatum(D(2, 3, 9), D(30, 2, 9)), 0);
}

TEST(DatumToStr, WritesTwoDigitsAndNothingWithoutDayOrMonth) {
  // Years keep the digits they were given, day and month are padded to two digits, and a negative
  // day shows its sign.
  EXPECT_EQ(DatumToStr(D(5, 3, 9)), "05.03.09");
  EXPECT_EQ(DatumToStr(D(31, 12, 2009)), "31.12.2009");
  EXPECT_EQ(DatumToStr(D(1, 1, 0)), "01.01.00");
  EXPECT_EQ(DatumToStr(D(-5, 3, 9)), "-5.03.09");
  EXPECT_EQ(DatumToStr(ZeroDatum), "");
  EXPECT_EQ(DatumToStr(D(0, 3, 9)), "");
  EXPECT_EQ(DatumToStr(D(5, 0, 9)), "");
}

// How a date text fares in the test (day check off, on) and the conversion.
struct DateTextCase {
  std::string text;
  // The result of IsDatumString with the day check off.
  bool loose;
  // The result with the day check on, which also rejects days beyond the month's length, such as
  // 29.2.01 and 31.2.09.
  bool strict;
  // Whether StrToDatum returns instead of throwing EConvertError; DATUM is compared only when it
  // returns.
  bool converts;
  TDatum datum;
};

TEST(DateText, TestAndConversionAgreeWithTheTable) {
  // Years outside the window, such as 1949 and 2050, fail both tests yet still convert. An empty
  // text converts to ZeroDatum but fails both tests. A trailing blank or newline fails both tests
  // and the conversion, while a leading blank passes.
  const DateTextCase cases[] = {
      {"5.3.9", true, true, true, D(5, 3, 9)},
      {"05.03.2009", true, true, true, D(5, 3, 9)},
      {"31.12.1999", true, true, true, D(31, 12, 99)},
      {"29.2.00", true, true, true, D(29, 2, 0)},
      {"29.2.01", true, false, true, D(29, 2, 1)},
      {"31.2.09", true, false, true, D(31, 2, 9)},
      {"1.1.0050", true, true, true, D(1, 1, 50)},
      {" 5.3.09", true, true, true, D(5, 3, 9)},
      {"5.3.09 ", true, true, false, {}},
      {"1.1.1949", false, false, true, D(1, 1, 49)},
      {"1.1.2050", false, false, true, D(1, 1, 50)},
      {"1.1.100", false, false, true, D(1, 1, 0)},
      {"0.1.09", false, false, true, D(0, 1, 9)},
      {"32.1.09", false, false, true, D(32, 1, 9)},
      {"1.13.09", false, false, true, D(1, 13, 9)},
      {"300.1.09", false, false, true, D(44, 1, 9)},
      {"5 .3.09", false, false, false, {}},
      {"+5.3.09", false, false, true, D(5, 3, 9)},
      {"5.3.09\n", false, false, false, {}},
      {"", false, false, true, ZeroDatum},
      {"5.3", false, false, false, {}},
      {"5..09", false, false, false, {}},
      {".5.3.09", false, false, false, {}},
      {"5.3.09.", false, false, false, {}},
      {"5.3.12345", false, false, true, D(5, 3, 45)},
      {"5\t.3.09", false, false, false, {}},
  };
  for (const DateTextCase& c : cases) {
    EXPECT_EQ(IsDatumString(c.text, false), c.loose) << "\"" << c.text << "\"";
    EXPECT_EQ(IsDatumString(c.text, true), c.strict) << "\"" << c.text << "\"";
    if (c.converts) {
      EXPECT_EQ(StrToDatum(c.text), c.datum) << "\"" << c.text << "\"";
    } else {
      EXPECT_THROW(StrToDatum(c.text), EConvertError) << "\"" << c.text << "\"";
    }
  }
}

TEST(DateText, HugeDayPartRaisesUnlessTheYearFailsFirst) {
  const std::string huge = "99999999999";
  for (const bool checkDay : {false, true}) {
    try {
      // The year is checked before the day part is parsed: with year 09 the 11-digit day throws,
      // while with 2050 the test returns false before reaching it.
      IsDatumString(huge + ".1.09", checkDay);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "\"" + huge + "\" is an invalid integer");
    }
    EXPECT_FALSE(IsDatumString(huge + ".1.2050", checkDay));
  }
  EXPECT_THROW(StrToDatum(huge + ".1.09"), EConvertError);
  // Values from 127 up are capped, never wrapped back into range.
  EXPECT_FALSE(IsDatumString("2147483647.1.09", false));
  EXPECT_FALSE(IsDatumString("1.2147483647.09", false));
}

TEST(DateText, ConversionErrorNamesThePartThatFailed) {
  try {
    StrToDatum("5.3.09 ");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // The message quotes the part that failed, here the year with its trailing blank.
    EXPECT_EQ(e.Message(), "\"09 \" is an invalid integer");
  }
  try {
    StrToDatum("5.3");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    // With no year part, the failing part is empty.
    EXPECT_EQ(e.Message(), "\"\" is an invalid integer");
  }
}

TEST(TodayDatum, TakesTheFullYearFromTheClock) {
  // The last millisecond of 17 December, so the date must not move on to the 18th, and the year
  // must come out as 2026.
  const FixedClock clock(EncodeDateTime({2026, 12, 17, 23, 59, 59, 999}));
  InstallClock(&clock);
  EXPECT_EQ(TodayDatum(), D(17, 12, 2026));
  // Uninstalls the clock, because CLOCK is destroyed at the end of this test and later tests read
  // the time.
  InstallClock(nullptr);
}

}  // namespace
}  // namespace quintrelo
