#pragma once

#include <string>

#include "tools/date/datetime.h"

// The text form of the last reminder time in "settings.ini": fixed notation
// with "," as decimal mark and no thousands separator.
namespace quintrelo {

// Cut after the 15th digit (integer digits count, but are never cut), then
// without trailing zeros: 2.5 gives "2,5", 2.0 gives "2".
std::string LetzteToText(TDateTime value);

// Sign, digits, an optional "," fraction and an optional exponent; a text
// that holds a "." anywhere fails. Value is set only on success.
bool TryTextToLetzte(const std::string& text, TDateTime& value);

}  // namespace quintrelo
