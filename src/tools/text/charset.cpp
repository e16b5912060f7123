#include "tools/text/charset.h"

#include <cstddef>

namespace quintrelo {

namespace {

void AppendLatin1(std::string& utf8, unsigned char byte) {
  if (byte < 0x80) {
    utf8 += static_cast<char>(byte);
  } else {
    utf8 += static_cast<char>(0xC0 | (byte >> 6));
    utf8 += static_cast<char>(0x80 | (byte & 0x3F));
  }
}

unsigned char ByteAt(const std::string& s, std::size_t pos) {
  return static_cast<unsigned char>(s[pos]);
}

// The length of the well-formed UTF-8 sequence that starts at pos, or 0.
// Follows Unicode's table of well-formed byte sequences: the second byte's
// narrower ranges after E0, ED, F0 and F4 shut out overlong forms,
// surrogates and code points above U+10FFFF.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t pos) {
  const unsigned char lead = ByteAt(s, pos);
  if (lead < 0x80) {
    return 1;
  }
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;
    high = lead == 0xED ? 0x9F : high;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;
  } else {
    return 0;
  }
  if (s.size() - pos < length || ByteAt(s, pos + 1) < low || ByteAt(s, pos + 1) > high) {
    return 0;
  }
  for (std::size_t next = pos + 2; next < pos + length; ++next) {
    if ((ByteAt(s, next) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string Latin1ToUtf8(const std::string& s) {
  std::string utf8;
  utf8.reserve(s.size() * 2);
  for (const char ch : s) {
    AppendLatin1(utf8, static_cast<unsigned char>(ch));
  }
  return utf8;
}

std::string Utf8OrLatin1ToUtf8(const std::string& s) {
  std::string utf8;
  utf8.reserve(s.size() * 2);
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t length = Utf8SequenceLength(s, pos);
    if (length == 0) {
      AppendLatin1(utf8, ByteAt(s, pos));
      ++pos;
    } else {
      utf8.append(s, pos, length);
      pos += length;
    }
  }
  return utf8;
}

}  // namespace quintrelo
