/*
 * Converts text to 32-bit integers and to doubles independently of the process locale. TryStrToInt
 * scans blanks, sign and radix prefix itself, then adds up digits in 64 bits against a limit set
 * by base and sign; StrToIntDef and StrToInt only wrap it. TryStrToFloat trims the text, checks
 * its shape with IsDecimalNumber and only then hands it to strtod_l under a C locale made once.
 */
#include "tools/text/numbers.h"

#include <locale.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

constexpr std::size_t kMaxIntegerText = 255;

int DigitValue(char ch) {
  if (ch >= '0' && ch <= '9')
    return ch - '0';
  if (ch >= 'a' && ch <= 'f')
    return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F')
    return ch - 'A' + 10;
  // 99 is above any base ReadRadix gives, so TryStrToInt refuses every other character.
  return 99;
}

// Reads the radix prefix at pos, if any, and returns the base.
int ReadRadix(const std::string& s, std::size_t& pos) {
  if (pos >= s.size())
    return 10;
  switch (s[pos]) {
    case '$':
    case 'x':
    case 'X':
      ++pos;
      return 16;
    case '%':
      ++pos;
      return 2;
    case '&':
      ++pos;
      return 8;
    // A lone leading zero is left as a digit, so "010" reads as decimal ten.
    case '0':
      if (pos + 1 < s.size() && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
        pos += 2;
        return 16;
      }
      return 10;
    default:
      return 10;
  }
}

bool IsFloatBlank(char ch) {
  return static_cast<unsigned char>(ch) <= 32;
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

std::size_t SkipDigits(const std::string& s, std::size_t pos) {
  while (pos < s.size() && IsDigit(s[pos]))
    ++pos;
  return pos;
}

// True when s[begin, end) is sign, digits with one optional ".", exponent.
bool IsDecimalNumber(const std::string& s, std::size_t begin, std::size_t end) {
  std::size_t pos = begin;
  if (pos < end && (s[pos] == '+' || s[pos] == '-'))
    ++pos;
  // SkipDigits may run on to s.size() rather than end; past end there are only characters 0..32,
  // none of them a digit.
  const std::size_t intEnd = SkipDigits(s, pos);
  std::size_t digits = intEnd - pos;
  pos = intEnd;
  if (pos < end && s[pos] == '.') {
    const std::size_t fracEnd = SkipDigits(s, pos + 1);
    digits += fracEnd - pos - 1;
    pos = fracEnd;
  }
  // A lone "." or sign has no digits and fails, while "5." and ".5" pass.
  if (digits == 0)
    return false;
  if (pos < end && (s[pos] == 'e' || s[pos] == 'E')) {
    ++pos;
    if (pos < end && (s[pos] == '+' || s[pos] == '-'))
      ++pos;
    const std::size_t expEnd = SkipDigits(s, pos);
    if (expEnd == pos)
      return false;
    pos = expEnd;
  }
  return pos == end;
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

bool TryStrToInt(const std::string& s, std::int32_t& value) {
  if (s.size() > kMaxIntegerText)
    return false;
  std::size_t pos = 0;
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t'))
    ++pos;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negative = s[pos] == '-';
    ++pos;
  }
  const int base = ReadRadix(s, pos);
  // A minus allows one more: "-2147483648" fits, "2147483648" does not; other bases allow any
  // 32-bit pattern.
  const std::uint64_t limit =
      base == 10 ? (negative ? 2147483648ULL : 2147483647ULL) : 0xFFFFFFFFULL;
  // An empty text, or a sign or prefix with nothing after it, fails.
  if (pos >= s.size())
    return false;
  std::uint64_t magnitude = 0;
  for (; pos < s.size(); ++pos) {
    const int digit = DigitValue(s[pos]);
    if (digit >= base)
      return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit)
      return false;
  }
  // Negated while unsigned and then cut to 32 bits: "$FFFFFFFF" and "-$1" both give -1.
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  value = static_cast<std::int32_t>(bits);
  return true;
}

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::int32_t StrToIntDef(const std::string& s, std::int32_t fallback) {
  std::int32_t value = 0;
  return TryStrToInt(s, value) ? value : fallback;
}

std::int32_t StrToInt(const std::string& s) {
  std::int32_t value = 0;
  if (!TryStrToInt(s, value)) {
    throw EConvertError("\"" + s + "\" is an invalid integer");
  }
  return value;
}

bool TryStrToFloat(const std::string& s, double& value) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && IsFloatBlank(s[begin]))
    ++begin;
  while (end > begin && IsFloatBlank(s[end - 1]))
    --end;
  if (!IsDecimalNumber(s, begin, end))
    return false;
  const std::string number = s.substr(begin, end - begin);
  const double result = strtod_l(number.c_str(), nullptr, CLocale());
  // The shape check passes "1e999", whose result is infinite; that fails, and value keeps what it
  // held.
  if (std::isinf(result))
    return false;
  value = result;
  return true;
}

}  // namespace quintrelo
