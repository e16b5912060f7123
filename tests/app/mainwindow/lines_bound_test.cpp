/*
 * Checks BoundLines, which takes a list of lines and font metrics and returns the index of the
 * widest row, a width and whether any line holds a break. The first test runs one-line lists whose
 * drawn width differs from a sum of single characters; the second shows that the widest row is
 * picked by drawn width, not by length, and that an empty list gives row -1.
 */
#include "app/mainwindow/lines_bound.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>

#include "support/qt_print.h"

namespace quintrelo {
namespace {

// Whatever a line holds, Qt draws it no wider than its bound.
TEST(BoundLines, NoLineIsDrawnWiderThanItsBound) {
  const QFontMetricsF metrics(QApplication::font());
  const struct {
    const char* name;
    QString line;
    QString widestPart;  // as the list draws it, between line breaks
  } cases[] = {
      {"kerning pairs", "AVAWATToWoYoLT", "AVAWATToWoYoLT"},
      {"ligatures", "ffi ffl fi", "ffi ffl fi"},
      {"tabs", "a\tb\t\tc", "a\tb\t\tc"},
      {"Windows-1252 characters", QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹Œ\uFFFD"),
       QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹Œ\uFFFD")},
      {"a surrogate pair", QString::fromUtf8("a😀b"), QString::fromUtf8("a😀b")},
      {"line breaks", QString::fromUtf8("kurz\nviel längere Zeile\nmittel"),
       QString::fromUtf8("viel längere Zeile")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // With one line the only row is 0, and the width only has to reach the widest part, so a bound
    // wider than the drawn text still passes.
    const TLinesBound bound = BoundLines({c.line}, metrics);
    EXPECT_EQ(bound.widestRow, 0);
    EXPECT_GE(bound.width, metrics.horizontalAdvance(c.widestPart));
    EXPECT_EQ(bound.multiLine, c.line.contains(QLatin1Char('\n')));
  }
}

TEST(BoundLines, TheWidestRowIsNotTheOneOfMostCharacters) {
  const QFontMetricsF metrics(QApplication::font());
  const QStringList lines = {QString(20, QChar(u'i')), QString(8, QChar(u'W')), "kurz\nWWWWWWWWW",
                             QString(3, QChar(u'i'))};
  // Guards the premise against the installed font: unless eight W draw wider than twenty i, row 1
  // could not beat row 0 and the test would prove nothing.
  ASSERT_GT(metrics.horizontalAdvance(lines[1]), metrics.horizontalAdvance(lines[0]));
  const TLinesBound bound = BoundLines(lines, metrics);
  // Row 2's second part, nine W, outdraws row 1's eight W, so the row with a break wins over row 0
  // and its twenty characters.
  EXPECT_EQ(bound.widestRow, 2);
  EXPECT_TRUE(bound.multiLine);
  EXPECT_EQ(BoundLines({}, metrics).widestRow, -1);
}

}  // namespace
}  // namespace quintrelo
