#pragma once

#include <string>

namespace quintrelo {

// The absolute path of the program's own executable as the link names it;
// empty when the link cannot be read, its target is longer than 255
// characters or is not absolute.
std::string ReadExeName(const std::string& link = "/proc/self/exe");

}  // namespace quintrelo
