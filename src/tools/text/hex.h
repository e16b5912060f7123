#pragma once

#include <cstdint>
#include <string>

namespace quintrelo {

// Two upper-case hexadecimal digits, the high half first.
std::string ByteToHex(std::uint8_t value);
// Every byte of S as ByteToHex.
std::string StrToHex(const std::string& s);
// 0..9 for "0".."9", 10..15 for "A".."F", 0 for every other character.
std::uint8_t HexDigitValue(char ch);
// The bytes of a hexadecimal text; an odd length gives the empty string and
// a wrong digit reads as 0.
std::string HexToStr(const std::string& s);
// Exactly 4 bytes as a little-endian signed number; any other length gives 0.
std::int32_t Bytes4ToInt(const std::string& s);

}  // namespace quintrelo
