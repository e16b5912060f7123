#pragma once

#include <string>

namespace quintrelo {

// Text from the alarm file is ISO-8859-1; what the program shows is UTF-8.
// Bytes below 0x80 stay, every other byte becomes its two-byte sequence.
std::string Latin1ToUtf8(const std::string& s);

// For text whose bytes may be either: a message can quote the alarm file's
// ISO-8859-1 text or a file name's raw bytes beside the program's own UTF-8.
// Every well-formed UTF-8 sequence stays; every other byte is read as
// ISO-8859-1, so that nothing is shown as a replacement character.
std::string Utf8OrLatin1ToUtf8(const std::string& s);

}  // namespace quintrelo
