#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The run-time library's number conversions, fixed to "." as decimal mark
// whatever the user's locale.
namespace quintrelo {

// Integer text as the run-time library reads it: leading blanks and tabs,
// one sign, then digits, optionally after a radix prefix ($, x, X, 0x, 0X for
// 16, % for 2, & for 8). Decimal values must fit 32 signed bits; other bases
// take up to 32 bits and wrap. Texts of 256 or more characters never convert.
bool TryStrToInt(const std::string& s, std::int32_t& value);
std::int32_t StrToIntDef(const std::string& s, std::int32_t fallback);
// Raises EConvertError "\"<s>\" is an invalid integer".
std::int32_t StrToInt(const std::string& s);

// Whether TEXT is one decimal digit or more and nothing else: no sign, no
// blank.
bool IsDigits(std::string_view text);

// Decimal text with "." as decimal mark: characters 0..32 ignored at both
// ends, an optional sign, digits with at most one ".", at least one digit,
// an optional exponent; nothing else.
bool TryStrToFloat(const std::string& s, double& value);

}  // namespace quintrelo
