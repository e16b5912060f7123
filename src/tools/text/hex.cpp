/*
 * Converts bytes to upper-case hexadecimal text and back, and reads four bytes as a little-endian
 * signed integer; StrToHex and HexToStr each work through the single-digit helpers.
 */
#include "tools/text/hex.h"

namespace quintrelo {

std::string ByteToHex(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

std::string StrToHex(const std::string& s) {
  std::string hex;
  hex.reserve(s.size() * 2);
  for (const char byte : s) {
    hex += ByteToHex(static_cast<std::uint8_t>(byte));
  }
  return hex;
}

std::uint8_t HexDigitValue(char ch) {
  if (ch >= '0' && ch <= '9')
    return static_cast<std::uint8_t>(ch - '0');
  if (ch >= 'A' && ch <= 'F')
    return static_cast<std::uint8_t>(ch - 'A' + 10);
  return 0;
}

std::string HexToStr(const std::string& s) {
  if (s.size() % 2 != 0) {
    return {};
  }
  std::string bytes(s.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // For "4F": 16 * 4 + 15 = 79; lower-case digits read as 0, so "4f" gives 64.
    bytes[i] = static_cast<char>(16 * HexDigitValue(s[2 * i]) + HexDigitValue(s[2 * i + 1]));
  }
  return bytes;
}

std::int32_t Bytes4ToInt(const std::string& s) {
  if (s.size() != 4) {
    return 0;
  }
  std::uint32_t value = 0;
  // Runs from the last byte down, so s[3] lands in the top bits: bytes 01 00 00 80 give
  // 0x80000001.
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(s[static_cast<std::size_t>(i)]);
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace quintrelo
