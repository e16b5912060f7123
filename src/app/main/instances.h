#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintrelo {

// The anonymous file that the copy which runs holds open; /proc shows it
// among that process's open files as "/memfd:<name> (deleted)".
inline constexpr char kRunningMarkName[] = "quintrelo-alarmfunktion-running";

// A process of the program's own executable, as /proc shows it.
struct RunningCopy {
  std::int32_t pid = 0;
  std::uint64_t startTime = 0;  // clock ticks after boot
  bool holdsMark = false;       // it is the copy that runs

  bool operator==(const RunningCopy&) const = default;
};

// The processes whose executable resolves exactly to `exeName`, this process
// included, in the order of the listing; none when /proc cannot be listed
// or `exeName` is empty.
// A process whose executable or start time cannot be read does not count.
std::vector<RunningCopy> FindRunningCopies(const std::string& exeName,
                                           const std::string& procDir = "/proc");

// Follows a symbolic link through every level; a relative target counts from
// the directory that holds the link. Empty when any step fails, the links
// form a loop or the name reached does not exist.
std::string ResolveLinkChain(const std::string& link);

}  // namespace quintrelo
