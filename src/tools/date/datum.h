#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quintrelo {

// A packed date. Dates from the alarm file carry two-digit years, today's
// date the full year; every calendar rule reads a year through the window
// 1950..2049, so that both kinds mix.
struct TDatum {
  std::int8_t Day = 0;
  std::int8_t Month = 0;
  std::int16_t Year = 0;

  friend bool operator==(const TDatum&, const TDatum&) = default;
};

// No date: a missing or malformed date in the alarm file.
inline constexpr TDatum ZeroDatum{0, 0, 0};

// Days of the months January to December, February without leap day.
inline constexpr std::array<std::int32_t, 12> MonthDays{31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};

// The year's place in the window 1950..2049.
std::int32_t FullYear(std::int32_t year);
// The distance between the window places of two years.
std::int32_t YearDiff(std::int32_t a, std::int32_t b);

// Today's local date with the full year, from the clock in use.
TDatum TodayDatum();

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year);
bool IsValidDatum(TDatum d);
// Goes `days` forward; a year end leaves a two-digit year. A negative count
// only lowers the day, wrapping in its 8 bits.
TDatum AddDays(TDatum d, std::int32_t days);
// Positive when A is the later date, 0 for the same day, negative otherwise.
std::int32_t CompareDatum(TDatum a, TDatum b);
// dd.mm.yy for a two-digit year; empty for a date without day or month.
std::string DatumToStr(TDatum d);
// Whether S is a date text the system reads; may raise EConvertError for a
// day or month part beyond 2147483647.
bool IsDatumString(const std::string& s, bool checkDay);
// Converts a text that passed IsDatumString; raises EConvertError
// "\"<part>\" is an invalid integer" for a part that does not convert.
TDatum StrToDatum(const std::string& s);

}  // namespace quintrelo
