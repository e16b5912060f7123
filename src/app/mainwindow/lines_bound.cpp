#include "app/mainwindow/lines_bound.h"

#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "app/mainwindow/code_points.h"

namespace quintrelo {

namespace {

// The advance of each character of the Basic Multilingual Plane, measured
// when first met. The alarm file's lines have no other characters; one
// beyond it is measured where it stands.
class TAdvances {
 public:
  explicit TAdvances(const QFontMetricsF& metrics)
      : metrics_(metrics), basic_(kBasicPlane, kUnmeasured) {}

  // The advance of the character of one or two UTF-16 units.
  qreal Of(QStringView character) {
    if (character.size() > 1) {
      return metrics_.horizontalAdvance(character.toString());
    }
    qreal& advance = basic_[character.front().unicode()];
    if (advance == kUnmeasured) {
      advance = metrics_.horizontalAdvance(character.toString());
    }
    return advance;
  }

 private:
  static constexpr std::size_t kBasicPlane = 0x10000;
  static constexpr qreal kUnmeasured = -1;

  const QFontMetricsF& metrics_;
  std::vector<qreal> basic_;
};

struct TLineBound {
  qreal width = 0;
  bool broken = false;
};

// The view draws each "\n" as a line break.
TLineBound BoundLine(const QString& line, TAdvances& advances) {
  TLineBound bound;
  qreal part = 0;
  qsizetype pos = 0;
  while (pos < line.size()) {
    const qsizetype units = CodePointUnits(line, pos);
    if (line[pos] == QLatin1Char('\n')) {
      bound.broken = true;
      part = 0;
    } else {
      part += advances.Of(QStringView(line).mid(pos, units));
      bound.width = std::max(bound.width, part);
    }
    pos += units;
  }
  return bound;
}

}  // namespace

TLinesBound BoundLines(const QStringList& lines, const QFontMetricsF& metrics) {
  TAdvances advances(metrics);
  TLinesBound bound;
  for (qsizetype row = 0; row < lines.size(); ++row) {
    const TLineBound line = BoundLine(lines[row], advances);
    if (bound.widestRow < 0 || line.width > bound.width) {
      bound.widestRow = row;
      bound.width = line.width;
    }
    bound.multiLine = bound.multiLine || line.broken;
  }
  return bound;
}

}  // namespace quintrelo
