#include "app/reminder/letzte_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

constexpr int kDecimalPlaces = 15;
constexpr std::size_t kKeptDigits = 15;

// The magnitude to 15 decimal places, with "." whatever the user's locale.
// The 15th place is always cut off afterwards, so its rounding shows only
// through a carry, and correct rounding carries exactly where half up does.
std::string FixedDecimal(double magnitude) {
  // Room for the 309 integral digits of the largest double and the decimals.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::fixed, kDecimalPlaces);
  return {buffer, result.ptr};
}

void DropTrailingFractionZeros(std::string& text) {
  if (text.find('.') == std::string::npos) {
    return;
  }
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
}

}  // namespace

std::string LetzteToText(TDateTime value) {
  std::string text = FixedDecimal(std::fabs(value));
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.resize(std::max(point, kKeptDigits + 1));
  }
  DropTrailingFractionZeros(text);
  std::replace(text.begin(), text.end(), '.', ',');
  return value < 0 ? '-' + text : text;
}

bool TryTextToLetzte(const std::string& text, TDateTime& value) {
  if (text.find('.') != std::string::npos) {
    return false;
  }
  std::string number = text;
  if (const std::size_t comma = number.find(','); comma != std::string::npos) {
    number[comma] = '.';
  }
  return TryStrToFloat(number, value);
}

}  // namespace quintrelo
