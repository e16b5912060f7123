/*
 * Calendar rules for TDatum dates whose year may be two-digit or full. Every year is read through
 * its place in the 1950..2049 window, so 24 and 2024 compare equal and are leap alike. The file
 * gives month lengths, validity, forward day arithmetic and comparison, and converts dd.mm.yy
 * texts to dates and back; TodayDatum takes today from the clock in use.
 */
#include "tools/date/datum.h"

#include <algorithm>

#include "tools/date/clock.h"
#include "tools/text/numbers.h"
#include "tools/text/strings.h"

namespace quintrelo {

namespace {

// Days of a whole window century: 100 years, 25 of them leap years.
constexpr std::int64_t kDaysPerCentury = 36'525;

// The year's place in the window, -99..99; in 64 bits, since the year may
// lie at either end of its 32-bit range.
std::int64_t WindowPlace(std::int32_t year) {
  // For example 24 and 2024 both give 74, i.e. 2024; 49 gives 99 and 50 gives 0, i.e. 2049 and
  // 1950. A year below -50 gives a negative place, since % keeps the sign.
  return (std::int64_t{year} + 50) % 100;
}

bool IsLeapWindowYear(std::int32_t year) {
  // Divisibility by four is enough inside the window, whose only century year, 2000, is a leap
  // year.
  return FullYear(year) % 4 == 0;
}

// Parts of a date text hold only digits and leading blanks by then.
std::int32_t PartValue(const std::string& text, std::int32_t from, std::int32_t count) {
  // FROM counts from 1, as the dot positions used by the callers do.
  return StrToInt(SubStr(text, from, count));
}

std::string TwoDigits(std::int32_t value) {
  std::string text = std::to_string(value);
  // Only a one-digit value gets a leading zero; wider values print as they are.
  return text.size() == 1 ? "0" + text : text;
}

bool HasOnlyDigitsAndDots(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; });
}

}  // namespace

std::int32_t FullYear(std::int32_t year) {
  return static_cast<std::int32_t>(1950 + WindowPlace(year));
}

std::int32_t YearDiff(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(WindowPlace(a) - WindowPlace(b));
}

TDatum TodayDatum() {
  const DateTimeParts today = DecodeDateTime(Now());
  return {static_cast<std::int8_t>(today.Day), static_cast<std::int8_t>(today.Month),
          static_cast<std::int16_t>(today.Year)};
}

std::int32_t DaysInMonth(std::int32_t month, std::int32_t year) {
  // MONTH has to lie in 1..12; MonthDays is indexed without a check.
  const std::int32_t days = MonthDays[static_cast<std::size_t>(month - 1)];
  return month == 2 && IsLeapWindowYear(year) ? days + 1 : days;
}

bool IsValidDatum(TDatum d) {
  if (d.Month < 1 || d.Month > 12)
    return false;
  if (d.Day >= 1 && d.Day <= MonthDays[static_cast<std::size_t>(d.Month - 1)])
    return true;
  // 29 February is valid only in a leap window year; the Year field itself is not range-checked.
  return d.Month == 2 && d.Day == 29 && IsLeapWindowYear(d.Year);
}

TDatum AddDays(TDatum d, std::int32_t days) {
  // Only a real month can be walked; a date without one stays as it is.
  if (d.Day == 0 || d.Month < 1 || d.Month > 12) {
    return d;
  }
  // 64 bits, so that a DAYS near the int32 limit cannot overflow the sum.
  std::int64_t t = static_cast<std::int64_t>(d.Day) + days;
  std::int32_t month = d.Month;
  std::int32_t year = d.Year;
  bool twoDigitYear = false;
  // Example: 30.12.23 plus 5 gives t = 35; minus December's 31 leaves 4, and the month rolls over
  // to 04.01.24.
  while (t > DaysInMonth(month, year)) {
    // Once the year is two-digit, every century of months repeats exactly,
    // so a huge look-ahead costs at most one century of steps.
    if (twoDigitYear && t > kDaysPerCentury) {
      // Drops whole centuries but keeps T in 1..36525, e.g. 36526 becomes 1 and 36525 stays.
      t = (t - 1) % kDaysPerCentury + 1;
      continue;
    }
    t -= DaysInMonth(month, year);
    if (++month > 12) {
      month = 1;
      // Crossing a year end drops the century, so a full year 2024 becomes 25.
      year = (year + 1) % 100;
      twoDigitYear = true;
    }
  }
  // A forward walk ends with T in 1..DaysInMonth, which fits the 8-bit day.
  return {static_cast<std::int8_t>(static_cast<std::uint8_t>(t & 0xFF)),
          static_cast<std::int8_t>(month), static_cast<std::int16_t>(year)};
}

std::int32_t CompareDatum(TDatum a, TDatum b) {
  // Years compare by window place, so 24 and 2024 tie, and 49 is later than 50 because it is read
  // as 2049.
  const std::int32_t years = YearDiff(a.Year, b.Year);
  if (years != 0)
    return years;
  if (a.Month == b.Month)
    return a.Day - b.Day;
  return a.Month - b.Month;
}

std::string DatumToStr(TDatum d) {
  if (d.Day == 0 || d.Month == 0) {
    return {};
  }
  // A full year prints in all its digits, e.g. 05.03.2024.
  return TwoDigits(d.Day) + "." + TwoDigits(d.Month) + "." + TwoDigits(d.Year);
}

bool IsDatumString(const std::string& s, bool checkDay) {
  const std::string text = Trim(s);
  const auto length = static_cast<std::int32_t>(text.size());
  // After trimming only digits and exactly two dots may remain.
  if (!HasOnlyDigitsAndDots(text) || std::count(text.begin(), text.end(), '.') != 2) {
    return false;
  }
  const std::int32_t p1 = CharPos(text, '.');
  const std::int32_t p2 = LastCharPos(text, '.');
  // p1 <= 1 rejects an empty day, p2 - p1 <= 1 an empty month, p2 >= length an empty year, and p2
  // + 4 < length a year of more than four digits.
  if (p1 <= 1 || p2 - p1 <= 1 || p2 >= length || p2 + 4 < length) {
    return false;
  }
  const std::int32_t year = PartValue(text, p2 + 1, length - p2);
  // A year above 99 has to be the window's own full year: 2024 passes, 2124 does not.
  if (year > 99 && year != FullYear(year % 100)) {
    return false;
  }
  const std::int32_t day = std::min(PartValue(text, 1, p1 - 1), 127);
  const std::int32_t month = std::min(PartValue(text, p1 + 1, p2 - p1 - 1), 127);
  if (day < 1 || day > 31 || month < 1 || month > 12) {
    return false;
  }
  // The last two year digits carry the same window leap status as the full year.
  return !checkDay || IsValidDatum({static_cast<std::int8_t>(day), static_cast<std::int8_t>(month),
                                    static_cast<std::int16_t>(year % 100)});
}

TDatum StrToDatum(const std::string& s) {
  const std::int32_t p1 = CharPos(s, '.');
  // A 0 from CharPos, where no dot is found, means no date.
  if (p1 == 0) {
    return ZeroDatum;
  }
  const std::int32_t p2 = LastCharPos(s, '.');
  const std::int32_t day = PartValue(s, 1, p1 - 1);
  const std::int32_t month = PartValue(s, p1 + 1, p2 - p1 - 1);
  // Only the last two year digits are kept, so 2024 becomes 24.
  const std::int32_t year = StrToInt(SubStrFrom(s, p2 + 1)) % 100;
  // Day and month keep their low 8 bits.
  return {static_cast<std::int8_t>(static_cast<std::uint8_t>(day & 0xFF)),
          static_cast<std::int8_t>(static_cast<std::uint8_t>(month & 0xFF)),
          static_cast<std::int16_t>(year)};
}

}  // namespace quintrelo
