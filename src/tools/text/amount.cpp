#include "tools/text/amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/errors/errors.h"
#include "tools/text/numbers.h"

namespace quintrelo {

std::string BetragToStr(std::int32_t digits, TBetrag amount) {
  if (std::fabs(amount) < 1e-7) {
    return {};
  }
  // Room for the 309 integral digits of the largest double and the decimals.
  char buffer[512];
  const int precision = digits < 0 ? 0 : std::min<std::int32_t>(digits, 100);
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount / 100.0,
                                    std::chars_format::fixed, precision);
  std::string text(buffer, result.ptr);
  const auto point = text.find('.');
  if (point != std::string::npos) {
    text[point] = ',';
  }
  return text;
}

TBetrag StrToBetrag(std::string s) {
  if (s.empty()) {
    return 0;
  }
  const auto comma = s.find(',');
  if (comma != std::string::npos) {
    s[comma] = '.';
  }
  if (s[0] == '.') {
    s.insert(s.begin(), '0');
  } else if (s.size() > 1 && s[0] == '-' && s[1] == '.') {
    s.insert(s.begin() + 1, '0');
  }
  double value = 0;
  if (!TryStrToFloat(s, value)) {
    throw EConvertError("\"" + s + "\" is an invalid float");
  }
  return value * 100;
}

}  // namespace quintrelo
