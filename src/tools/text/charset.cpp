#include "tools/text/charset.h"

namespace quintrelo {

std::string Latin1ToUtf8(const std::string& s) {
  std::string utf8;
  utf8.reserve(s.size() * 2);
  for (const char ch : s) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      utf8 += ch;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

}  // namespace quintrelo
