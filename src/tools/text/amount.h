#pragma once

#include <cstdint>
#include <string>

namespace quintrelo {

// An amount in hundredths of the currency unit: 12,50 is held as 1250.0.
using TBetrag = double;

// The amount in currency units with `digits` decimals and "," as decimal
// mark; an amount of magnitude below 1e-7 gives the empty text.
std::string BetragToStr(std::int32_t digits, TBetrag amount);

// Reads an amount written with "," or "." as decimal mark; the empty text is
// 0. Raises EConvertError "\"<text>\" is an invalid float" for anything else.
TBetrag StrToBetrag(std::string s);

// A number in general decimal form, the same under every locale: at most 15
// significant digits, rounded to the nearest, "." as decimal mark, no
// thousands separator, trailing zeros and a trailing mark removed ("250",
// "-250.5", "0"). A number whose integer part needs more than 15 characters,
// sign included, or that is non-zero and below 0.00001 in magnitude is
// written in exponent form instead: "1.5E-6", "-1.23456789012346E+15".
std::string FloatToStr(double value);

}  // namespace quintrelo
