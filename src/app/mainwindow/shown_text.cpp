#include "app/mainwindow/shown_text.h"

#include <QTextBoundaryFinder>

#include <array>

#include "app/mainwindow/code_points.h"
#include "tools/text/charset.h"

namespace quintrelo {

namespace {

// One code point more than a shown text keeps tells whether it was cut, and
// lets the cut see the character after it.
constexpr std::size_t kCharactersLookedAt = kShownTextLimit + 1;
// A character takes at most four bytes of UTF-8.
constexpr std::size_t kUtf8BytesLookedAt = 4 * kCharactersLookedAt;

// Windows-1252's characters for the bytes 0x80 to 0x9F.
constexpr char16_t kUndefined = 0xFFFD;
// clang-format off
constexpr std::array<char16_t, 32> kWindows1252Controls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,      // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,  // 0x88
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,      // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178};     // 0x98
// clang-format on

void ShowControlsAsWindows1252(QString& text) {
  for (QChar& ch : text) {
    const char16_t unit = ch.unicode();
    if (unit >= 0x80 && unit < 0x80 + kWindows1252Controls.size()) {
      ch = QChar(kWindows1252Controls[unit - 0x80]);
    }
  }
}

// Where the first `count` code points end, in UTF-16 units; the text's
// length when it holds no more.
qsizetype EndOfCodePoints(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (qsizetype taken = 0; taken < count && end < text.size(); ++taken) {
    end += CodePointUnits(text, end);
  }
  return end;
}

// The text holds either the whole text or its first kCharactersLookedAt
// code points at least.
QString Shown(QString text) {
  ShowControlsAsWindows1252(text);
  const qsizetype whole = EndOfCodePoints(text, kShownTextLimit);
  if (whole == text.size()) {
    return text;
  }
  // The character after the cut tells whether the cut splits a grapheme.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.constData(), whole);
  graphemes.setPosition(EndOfCodePoints(text, kShownTextLimit - 1));
  if (!graphemes.isAtBoundary()) {
    graphemes.toPreviousBoundary();
  }
  text.truncate(graphemes.position());
  return text + QChar(0x2026);
}

}  // namespace

QString ShownLatin1Text(std::string_view latin1) {
  return Shown(QString::fromLatin1(latin1.substr(0, kCharactersLookedAt)));
}

QString ShownText(std::string_view utf8) {
  return Shown(QString::fromUtf8(utf8.substr(0, kUtf8BytesLookedAt)));
}

QString ShownMessageText(const std::string& text) {
  return Shown(QString::fromStdString(Utf8OrLatin1ToUtf8(text.substr(0, kUtf8BytesLookedAt))));
}

}  // namespace quintrelo
