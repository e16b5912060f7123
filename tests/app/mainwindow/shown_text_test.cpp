#include "app/mainwindow/shown_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/qt_print.h"
#include "tools/text/charset.h"

namespace quintrelo {
namespace {

std::string Repeat(const char* piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

// Up to 1,000 characters are drawn whole; a longer text shows its first 999
// and "…", cut between characters however many bytes or UTF-16 units each
// takes.
TEST(ShownText, CutsLongTextsBetweenCharacters) {
  const QString ellipsis = QString::fromUtf8("…");
  const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");  // a surrogate pair in UTF-16
  const struct {
    const char* name;
    std::string utf8;
    QString shown;
  } cases[] = {
      {"empty", "", ""},
      {"1,000 characters", std::string(1000, 'a'), QString(1000, 'a')},
      {"1,001 characters", std::string(1001, 'a'), QString(999, 'a') + ellipsis},
      {"1,000 two-byte characters", Repeat("ä", 1000), QString(1000, QChar(0xE4))},
      {"1,001 two-byte characters", Repeat("ä", 1001), QString(999, QChar(0xE4)) + ellipsis},
      {"a three-byte character kept as the 999th", std::string(998, 'a') + "\xE2\x82\xAC" + "bc",
       QString(998, 'a') + QChar(0x20AC) + ellipsis},
      {"a surrogate pair as the 1,000th character", std::string(999, 'a') + "\xF0\x9F\x98\x80",
       QString(999, 'a') + grin},
      {"a surrogate pair as the 999th character", std::string(998, 'a') + "\xF0\x9F\x98\x80" + "bc",
       QString(998, 'a') + grin + ellipsis},
      {"a surrogate pair where the cut falls", std::string(999, 'a') + "\xF0\x9F\x98\x80" + "b",
       QString(999, 'a') + ellipsis},
      {"eight mebibytes", std::string(8 << 20, 'z'), QString(999, 'z') + ellipsis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownText(c.utf8), c.shown);
  }
}

// A longer text is cut after 999 code points or, where that would part a
// letter from its accent or a flag from its other half, before the
// character the cut falls into.
TEST(ShownText, CutsLongTextsBetweenGraphemes) {
  const QString ellipsis = QString::fromUtf8("…");
  const std::string a998(998, 'a');
  const std::string acute = "\xCC\x81";                       // U+0301, combines
  const std::string de = "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA";  // the flag of two halves
  const std::string fr = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
  const std::string coder = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB";  // woman, ZWJ, laptop
  const struct {
    const char* name;
    std::string utf8;
    QString shown;
  } cases[] = {
      {"a letter whose accent follows the cut", a998 + "e" + acute + "bc",
       QString(998, 'a') + ellipsis},
      {"a letter whose accent ends before the cut", std::string(997, 'a') + "e" + acute + "bc",
       QString::fromStdString(std::string(997, 'a') + "e" + acute) + ellipsis},
      {"a flag whose halves the cut parts", a998 + de + "b", QString(998, 'a') + ellipsis},
      {"two flags the cut falls between", std::string(997, 'a') + de + fr + "b",
       QString::fromStdString(std::string(997, 'a') + de) + ellipsis},
      {"a sequence joined after the cut", a998 + coder + "b", QString(998, 'a') + ellipsis},
      {"a letter with more accents than the limit", "e" + Repeat("\xCC\x81", 1500), ellipsis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownText(c.utf8), c.shown);
  }
}

// Captions are ISO-8859-1, one byte a character; messages may mix the
// program's UTF-8 with such bytes. Both are counted as they are read.
TEST(ShownText, CutsLatin1TextsAndMessagesByTheirCharacters) {
  const QString ellipsis = QString::fromUtf8("…");
  const QString ue(1, QChar(0xFC));
  const struct {
    const char* name;
    std::function<QString(const std::string&)> show;
    std::string bytes;
    QString shown;
  } cases[] = {
      {"1,000 ISO-8859-1 umlauts", ShownLatin1Text, std::string(1000, '\xFC'), ue.repeated(1000)},
      {"1,001 ISO-8859-1 umlauts", ShownLatin1Text, std::string(1001, '\xFC'),
       ue.repeated(999) + ellipsis},
      {"an ISO-8859-1 caption of eight mebibytes", ShownLatin1Text, std::string(8 << 20, '\xFC'),
       ue.repeated(999) + ellipsis},
      {"1,000 ISO-8859-1 umlauts in a message", ShownMessageText, std::string(1000, '\xFC'),
       ue.repeated(1000)},
      {"UTF-8 and ISO-8859-1 mixed beyond the limit", ShownMessageText,
       Repeat("\xC3\xBC", 500) + std::string(499, '\xFC') + "\xC3\xBC" + "\xFC",
       ue.repeated(999) + ellipsis},
      {"a message of eight mebibytes", ShownMessageText, std::string(8 << 20, '\xFC'),
       ue.repeated(999) + ellipsis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.show(c.bytes), c.shown);
  }
}

// The bytes 0x7F to 0xA0 as a caption, an alarm line (converted by the
// model) and a message show them. Expected from:
//   printf '\x80' | iconv -f CP1252 -t UTF-8, byte by byte; iconv knows no
//   character for 0x81, 0x8D, 0x8F, 0x90 and 0x9D, shown as U+FFFD.
TEST(ShownText, DrawsTheBytes0x80To0x9FAsWindows1252) {
  std::string latin1;
  for (int byte = 0x7F; byte <= 0xA0; ++byte) {
    latin1 += static_cast<char>(byte);
  }
  const QString windows1252 = QString::fromUtf8(
      "\x7F€\xEF\xBF\xBD‚ƒ„…†‡ˆ‰Š‹Œ\xEF\xBF\xBDŽ\xEF\xBF\xBD"
      "\xEF\xBF\xBD‘’“”•–—˜™š›œ\xEF\xBF\xBDžŸ\xC2\xA0");
  ASSERT_EQ(windows1252.size(), 34);
  const std::string lineFromTheModel = Latin1ToUtf8(latin1);
  EXPECT_EQ(ShownLatin1Text(latin1), windows1252);
  EXPECT_EQ(ShownText(lineFromTheModel), windows1252);
  EXPECT_EQ(ShownMessageText(latin1), windows1252);
  EXPECT_EQ(ShownMessageText("Zeile \"" + latin1 + "\": \xC3\xBC"),
            "Zeile \"" + windows1252 + QString::fromUtf8("\": ü"));
}

}  // namespace
}  // namespace quintrelo
