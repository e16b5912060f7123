/*
 * Gets a process's start time from its /proc stat line.
 */
#include "app/main/proc_stat.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace quintrelo {

namespace {

// Fields 3 to 22 follow the command name.
constexpr int kFieldsAfterName = 20;

}  // namespace

std::optional<std::uint64_t> StartTimeFromStat(const std::string& statLine) {
  // The last ")" closes the command name even when the name itself holds ")".
  const std::size_t nameEnd = statLine.rfind(')');
  if (nameEnd == std::string::npos) {
    return std::nullopt;
  }
  std::istringstream fields(statLine.substr(nameEnd + 1));
  std::string field;
  // The state after ")" is field 3, so the 20th word read is field 22.
  for (int read = 0; read < kFieldsAfterName; ++read) {
    if (!(fields >> field)) {
      return std::nullopt;
    }
  }
  std::uint64_t startTime = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, startTime);
  // The whole word must be digits that fit in 64 bits; anything else gives nothing.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return startTime;
}

std::optional<std::uint64_t> ReadStartTime(const std::string& processDir) {
  std::ifstream stat(processDir + "/stat");
  std::string line;
  // Only the first line is parsed; an empty or missing file gives nothing.
  if (!std::getline(stat, line)) {
    return std::nullopt;
  }
  return StartTimeFromStat(line);
}

}  // namespace quintrelo
