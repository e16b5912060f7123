#pragma once

#include <QString>

namespace quintrelo {

// How many UTF-16 units the code point at POS takes: two for a whole
// surrogate pair, one for anything else, a lone surrogate too.
inline qsizetype CodePointUnits(const QString& text, qsizetype pos) {
  const bool pair =
      text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate();
  return pair ? 2 : 1;
}

}  // namespace quintrelo
