#pragma once

#include <string>
#include <string_view>

namespace quintrelo {

// The kernel's link to the running program's executable.
inline constexpr const char* kOwnExeLink = "/proc/self/exe";

// What the kernel appends to the link of a process whose executable was
// removed or replaced on disk since it started.
inline constexpr std::string_view kDeletedMark = " (deleted)";

// The absolute path of the program's own executable as the link names it,
// of any length, without the kernel's deleted mark. Raises EInOutError
// naming the link when it cannot be read or its target is not absolute.
std::string ReadExeNameOrRaise(const std::string& link = kOwnExeLink);

// The same, but empty where that raises.
std::string ReadExeName(const std::string& link = kOwnExeLink);

// An executable link's target without the kernel's deleted mark, so that a
// copy still running an executable replaced by an update counts as the
// program at that path. A file whose name really ends so keeps it.
std::string WithoutDeletedMark(const std::string& target);

}  // namespace quintrelo
