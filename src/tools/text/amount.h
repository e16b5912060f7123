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

}  // namespace quintrelo
