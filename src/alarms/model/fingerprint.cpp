/*
 * Turns flags into their fingerprint text and fingerprint texts into SHA-256 digests.
 */
#include "alarms/model/fingerprint.h"

#include "tools/digest/sha256.h"

namespace quintrelo {

std::string FlagText(bool flag) {
  return flag ? "-1" : "0";
}

std::string Fingerprint(const std::string& text) {
  if (text.empty()) {
    return {};
  }
  std::string digest;
  TFastSHA256().HashString(text, digest);
  return digest;
}

}  // namespace quintrelo
