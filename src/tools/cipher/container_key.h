#pragma once

#include <cstdint>
#include <string_view>

// The container key comes from the build setting ALARM_CONTAINER_KEY as 16
// hexadecimal digits; each key byte is read from it at compile time.
namespace quintrelo::container_key {

constexpr std::string_view kDigits = ALARM_CONTAINER_KEY;

constexpr int DigitValue(char ch) {
  if (ch >= '0' && ch <= '9')
    return ch - '0';
  if (ch >= 'A' && ch <= 'F')
    return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f')
    return ch - 'a' + 10;
  return -1;
}

constexpr bool IsKeyText(std::string_view digits) {
  if (digits.size() != 16)
    return false;
  for (const char ch : digits) {
    if (DigitValue(ch) < 0)
      return false;
  }
  return true;
}

static_assert(IsKeyText(kDigits), "ALARM_CONTAINER_KEY must be 16 hexadecimal digits");

template <int Index>
inline constexpr auto kByte = static_cast<std::uint8_t>(DigitValue(kDigits[2 * Index]) * 16 +
                                                        DigitValue(kDigits[2 * Index + 1]));

}  // namespace quintrelo::container_key
