#pragma once

#include <string>

// The fingerprint of the alarm state is a SHA-256 digest over texts that the
// alarm objects build of their values.
namespace quintrelo {

// A flag as it enters a fingerprint text: "-1" for on, "0" for off.
std::string FlagText(bool flag);

// The SHA-256 digest of Text as 32 raw bytes; the empty text for an empty
// Text.
std::string Fingerprint(const std::string& text);

}  // namespace quintrelo
