#pragma once

#include <QStringList>

class QFontMetricsF;

namespace quintrelo {

// How wide the widest of many lines can be drawn, found without laying out
// each line: Qt's text layout costs much per line, and far more per
// character that needs another font, while a page has few distinct
// characters, each measured once. Kerning and ligatures only narrow a Latin
// line, and a tab reaches at most the next tab stop, so the sum of a line's
// advances bounds its width.
struct TLinesBound {
  // The row with the greatest bound, -1 without rows.
  qsizetype widestRow = -1;
  // Its bound in pixels: that of its widest part between line breaks.
  qreal width = 0;
  // Whether some line holds a line break and so is drawn as several.
  bool multiLine = false;
};

TLinesBound BoundLines(const QStringList& lines, const QFontMetricsF& metrics);

}  // namespace quintrelo
