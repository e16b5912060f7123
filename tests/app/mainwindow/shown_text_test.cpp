#include "app/mainwindow/shown_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/qt_print.h"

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

}  // namespace
}  // namespace quintrelo
