#pragma once

#include <string>

namespace quintrelo {

// Text from the alarm file is ISO-8859-1; what the program shows is UTF-8.
// Bytes below 0x80 stay, every other byte becomes its two-byte sequence.
std::string Latin1ToUtf8(const std::string& s);

}  // namespace quintrelo
