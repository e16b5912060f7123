/*
 * Converts amounts in hundredths to and from text with a comma mark, and writes doubles in a
 * general form that does not depend on the locale. FloatToStr rounds through SplitDecimal to
 * significant digits and a decimal exponent. It then picks FixedForm or ExponentForm by that
 * exponent and by the width of the integer part.
 */
#include "tools/text/amount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "tools/errors/errors.h"
#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

constexpr int kGeneralDigits = 15;
// Numbers of a smaller decimal exponent go into exponent form.
constexpr int kSmallestFixedExponent = -5;

struct DecimalParts {
  std::string digits;  // significant digits without trailing zeros
  int exponent = 0;    // decimal exponent of the first digit
};

// Rounds a positive finite magnitude to kGeneralDigits significant digits.
DecimalParts SplitDecimal(double magnitude) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kGeneralDigits - 1);
  const std::string text(buffer, result.ptr);  // d.dddddddddddddde+XX
  const auto mark = text.find('e');
  DecimalParts parts;
  // Joins the digit before the point with the 14 after it: "1.50000000000000e+02" gives
  // "150000000000000", then trailing zeros go, leaving "15" at exponent 2.
  parts.digits = text.substr(0, 1) + text.substr(2, mark - 2);
  parts.digits.erase(parts.digits.find_last_not_of('0') + 1);
  std::from_chars(text.data() + mark + 2, text.data() + text.size(), parts.exponent);
  if (text[mark + 1] == '-') {
    parts.exponent = -parts.exponent;
  }
  return parts;
}

std::string FixedForm(const DecimalParts& parts) {
  if (parts.exponent < 0) {
    // Exponent -3 with digits "15" gives two zeros after "0.", as "0.0015".
    return "0." + std::string(static_cast<std::size_t>(-parts.exponent - 1), '0') + parts.digits;
  }
  const auto integerDigits = static_cast<std::size_t>(parts.exponent) + 1;
  // Digits "15" give "150" at exponent 2, and "1.5" at exponent 0.
  if (parts.digits.size() <= integerDigits) {
    return parts.digits + std::string(integerDigits - parts.digits.size(), '0');
  }
  return parts.digits.substr(0, integerDigits) + "." + parts.digits.substr(integerDigits);
}

std::string ExponentForm(const DecimalParts& parts) {
  // Digits "15" at exponent -6 give "1.5E-6"; a single digit drops the point, as "2E+20".
  std::string text(1, parts.digits[0]);
  if (parts.digits.size() > 1) {
    text.append(1, '.').append(parts.digits, 1);
  }
  return text.append(parts.exponent < 0 ? "E-" : "E+")
      .append(std::to_string(std::abs(parts.exponent)));
}

}  // namespace

std::string BetragToStr(std::int32_t digits, TBetrag amount) {
  // Zero and near-zero amounts of either sign give the empty text.
  if (std::fabs(amount) < 1e-7) {
    return {};
  }
  // Room for the 309 integral digits of the largest double and the decimals.
  char buffer[512];
  // The clamp to 0..100 decimals keeps the longest result within the buffer.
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
  // A leading mark gets a 0 before it: ",5" becomes "0.5" and "-,5" becomes "-0.5".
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

std::string FloatToStr(double value) {
  if (value == 0) {
    return "0";
  }
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "Nan" : (value < 0 ? "-Inf" : "Inf");
  }
  const bool negative = value < 0;
  const DecimalParts parts = SplitDecimal(std::fabs(value));
  const int integerChars = parts.exponent + 1 + (negative ? 1 : 0);
  // An exponent of 15 means sixteen integer digits, too many for fixed form; 1.5e-6 has exponent
  // -6, below -5, so it also takes exponent form.
  const bool fixed = parts.exponent >= kSmallestFixedExponent && integerChars <= kGeneralDigits;
  std::string text = negative ? "-" : "";
  return text.append(fixed ? FixedForm(parts) : ExponentForm(parts));
}

}  // namespace quintrelo
