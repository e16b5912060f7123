/*
 * Converts between calendar parts and TDateTime, whose whole part counts days from 30 December
 * 1899 and whose fraction is the time of day. Encoding counts days from 1970 with a proleptic
 * Gregorian day-number algorithm, then moves them to the 1899 base. Decoding clamps the value to
 * the years 1 to 9999 and reverses the steps. UnixTimeToLocalDateTime lets localtime_r find the
 * local calendar second and adds the nanoseconds as a day fraction.
 */
#include "tools/date/datetime.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace quintrelo {

namespace {

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr double kNanosecondsPerDay = 86'400e9;
// Day number of 30 December 1899 counted from 1 January 1970.
constexpr std::int64_t kEpochOffsetDays = -25'569;
// 1 January of the year 1 and 31 December 9999: the dates the calendar can show.
constexpr double kFirstDay = -693'593;
constexpr double kLastDay = 2'958'465;

// Days since 1 January 1970 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so the leap day falls last; January and February belong to the
  // year before.
  y -= m <= 2;
  // Rounds toward minus infinity, so a negative year lands in the 400-year era before it.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: (153 * mp + 2) / 5 gives each month's first day, e.g. 0 for March
  // and 306 for January.
  const unsigned doy =
      (153 * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1 January 1970 gives era 4 and doe 135080, i.e. 719468, so subtracting 719468 makes it day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, DateTimeParts& parts) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  parts.Year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  parts.Month = static_cast<int>(m);
  parts.Day = static_cast<int>(d);
}

// Before the epoch the fraction still counts forward from midnight, so a
// later time lies further from zero.
TDateTime AddTimeOfDay(double days, double time) {
  // On 30 December 1899 itself days is 0 and the time is added; e.g. 29 December 1899 at 06:00 is
  // -1 and 0.25, giving -1.25.
  return days < 0 ? days - time : days + time;
}

}  // namespace

TDateTime EncodeDateTime(const DateTimeParts& p) {
  // Subtracting the negative offset adds 25569, so 1 January 1970 becomes day 25569.
  const auto days = static_cast<double>(DaysFromCivil(p.Year, p.Month, p.Day) - kEpochOffsetDays);
  const double time = (((p.Hour * 60.0 + p.Minute) * 60.0 + p.Second) * 1000.0 + p.Millisecond) /
                      kMillisecondsPerDay;
  return AddTimeOfDay(days, time);
}

DateTimeParts DecodeDateTime(TDateTime value) {
  DateTimeParts parts;
  if (!std::isfinite(value)) {
    value = 0;
  }
  // Clamping keeps the day number inside the years 1 to 9999 that CivilFromDays and the int parts
  // can show.
  value = std::clamp(value, kFirstDay, kLastDay + 0.999);
  const double whole = std::trunc(value);
  // fabs reads a negative value's fraction as forward time, as AddTimeOfDay wrote it; rounding can
  // reach a full day, e.g. a fraction of 0.9999999999 gives 86400000 ms, which is held to
  // 23:59:59.999 below.
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(value - whole) * kMillisecondsPerDay));
  if (ms >= kMillisecondsPerDay) {
    ms = kMillisecondsPerDay - 1;
  }
  // trunc keeps the day of a negative value, so -1.25 is day -1 at 06:00.
  CivilFromDays(static_cast<std::int64_t>(whole) + kEpochOffsetDays, parts);
  parts.Hour = static_cast<int>(ms / 3'600'000);
  parts.Minute = static_cast<int>(ms / 60'000 % 60);
  parts.Second = static_cast<int>(ms / 1000 % 60);
  parts.Millisecond = static_cast<int>(ms % 1000);
  return parts;
}

TDateTime UnixTimeToLocalDateTime(std::int64_t seconds, std::int64_t nanoseconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  const TDateTime wholeSecond =
      EncodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec, 0});
  // The local calendar covers only the whole second; the nanoseconds are added as a fraction of a
  // day.
  return AddTimeOfDay(wholeSecond, static_cast<double>(nanoseconds) / kNanosecondsPerDay);
}

}  // namespace quintrelo
