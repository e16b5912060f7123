#include "app/mainwindow/shown_text.h"

namespace quintrelo {

namespace {

// A UTF-8 continuation byte belongs to the character before it.
bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

QString ShownText(std::string_view utf8) {
  // Looks no further than the limit, however long the text.
  qsizetype characters = 0;
  std::size_t cut = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
    if (!StartsCharacter(utf8[pos])) {
      continue;
    }
    if (characters == kShownTextLimit - 1) {
      cut = pos;
    } else if (characters == kShownTextLimit) {
      return QString::fromUtf8(utf8.substr(0, cut)) + QChar(0x2026);
    }
    ++characters;
  }
  return QString::fromUtf8(utf8);
}

}  // namespace quintrelo
