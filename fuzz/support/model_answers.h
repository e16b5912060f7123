#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "alarms/model/alarm.h"
#include "tools/date/datum.h"

namespace quintrelo::fuzz {

// The day every fuzzed refresh evaluates against.
inline constexpr TDatum kFuzzToday{1, 6, 2024};

// One refresh, as the program's timer runs it. A refresh may end in a
// conversion or cast error, or at too many clients, which the program's
// error dialog reports: that report's text comes back, nothing otherwise.
std::optional<std::string> RefreshAbortable(TAlarm& model, TDatum today = kFuzzToday);

// What the window and the reminder ask of a model: its fingerprint, and
// each client's name, number and alarm lines.
struct ModelAnswers {
  std::string hash;
  std::vector<std::string> names;
  std::vector<std::int32_t> caps;
  std::vector<TStrings> lines;

  friend bool operator==(const ModelAnswers&, const ModelAnswers&) = default;
};

// The answers, checking on the way that every fingerprint has its size and
// every line is ISO-8859-1 text in UTF-8.
ModelAnswers CheckedAnswers(const TAlarm& model);

}  // namespace quintrelo::fuzz
