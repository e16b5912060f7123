#pragma once

#include <string>

namespace quintrelo::bench {

// A bare read of a whole file: open, fstat, read, close.
std::string PosixReadFile(const std::string& path);

}  // namespace quintrelo::bench
