#include "app/mainwindow/shown_text.h"

#include <QTextBoundaryFinder>

#include "tools/text/charset.h"

namespace quintrelo {

namespace {

// One code point more than a shown text keeps tells whether it was cut, and
// lets the cut see the character after it.
constexpr std::size_t kCharactersLookedAt = kShownTextLimit + 1;
// A character takes at most four bytes of UTF-8.
constexpr std::size_t kUtf8BytesLookedAt = 4 * kCharactersLookedAt;

// Where the first `count` code points end, in UTF-16 units; the text's
// length when it holds no more.
qsizetype EndOfCodePoints(const QString& text, qsizetype count) {
  qsizetype end = 0;
  for (qsizetype taken = 0; taken < count && end < text.size(); ++taken) {
    const bool pair =
        text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
    end += pair ? 2 : 1;
  }
  return end;
}

// The text holds either the whole text or its first kCharactersLookedAt
// code points at least.
QString Shown(QString text) {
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
