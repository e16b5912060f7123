#pragma once

#include <QString>

#include <string_view>

namespace quintrelo {

// Qt lays out a text in time and memory that grow with its length, so a
// caption or a list line of megabytes from the alarm file would stall the
// window. What is drawn stops at this many characters, the last one "…".
inline constexpr qsizetype kShownTextLimit = 1000;

// The UTF-8 text as the window draws it: whole up to kShownTextLimit
// characters, else its first kShownTextLimit - 1 characters and "…". The cut
// falls between characters, never inside a UTF-8 sequence or a surrogate pair.
QString ShownText(std::string_view utf8);

}  // namespace quintrelo
