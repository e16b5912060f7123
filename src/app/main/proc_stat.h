#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quintrelo {

// The start time of a process in clock ticks after boot: field 22 of its
// line in /proc/<pid>/stat. The command name in field 2 may itself hold
// blanks and ")", so the fields are counted from the line's last ")".
// Nothing when the line holds no such number.
std::optional<std::uint64_t> StartTimeFromStat(const std::string& statLine);

// The start time from the stat file of a process directory; nothing when it
// cannot be read, as when the process has ended.
std::optional<std::uint64_t> ReadStartTime(const std::string& processDir);

}  // namespace quintrelo
