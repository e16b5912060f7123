#pragma once

#include <cstdint>

namespace quintrelo {

// A point in time as the number of days since 30 December 1899, with the
// time of day as the fraction; used for the last reminder time and for file
// modification times.
using TDateTime = double;

struct DateTimeParts {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& parts);
// Splits a date-time into calendar date and time of day, to the millisecond.
DateTimeParts DecodeDateTime(TDateTime value);

// Seconds since 1 January 1970 (UTC), and the nanoseconds of the second
// after them, as a local date-time; a date-time keeps about a microsecond.
TDateTime UnixTimeToLocalDateTime(std::int64_t seconds, std::int64_t nanoseconds = 0);

}  // namespace quintrelo
