#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quintrelo {

// Qt lays out a text in time and memory that grow with its length, so a
// caption, a list line or a message of megabytes would stall the window.
// A shown text counts its characters as Unicode code points and holds at most
// kShownTextLimit of them: a longer text shows its first kShownTextLimit - 1,
// cut back to where a character as a reader sees it ends (a letter keeps its
// accents, a flag both its halves), and "…". Only the characters that can be
// shown are converted, however long the text.
//
// The alarm file's ISO-8859-1 texts are typed where the bytes 0x80 to 0x9F
// are Windows-1252 characters, not controls: a shown text draws U+0080 to
// U+009F as those characters, and the five that Windows-1252 leaves
// undefined as U+FFFD.
inline constexpr qsizetype kShownTextLimit = 1000;

// The alarm file's ISO-8859-1 text, as a tab caption.
QString ShownLatin1Text(std::string_view latin1);

// UTF-8 text, as an alarm line.
QString ShownText(std::string_view utf8);

// A message, which may quote the alarm file's ISO-8859-1 text or a file
// name's raw bytes beside the program's own UTF-8: every well-formed UTF-8
// sequence is one character, every other byte an ISO-8859-1 one.
QString ShownMessageText(const std::string& text);

}  // namespace quintrelo
