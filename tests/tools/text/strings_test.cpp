/*
 * Tests the string helpers, which count positions from 1 and answer 0 or an empty string when
 * nothing matches or a position lies outside the text.
 */
#include "tools/text/strings.h"

#include <gtest/gtest.h>

namespace quintrelo {
namespace {

// Mode 0 trims both ends, 1 only the start, and 2 only the end. Mode 3 trims both ends and also
// shrinks each inner run of spaces to one. Any other mode, such as 4, 7 or 255, leaves the text as
// it was.
TEST(TrimSpaces, EachModeTouchesOnlyItsPlaces) {
  struct Case {
    std::uint8_t mode;
    const char* expected;
  };
  const Case cases[] = {{0, "a  b"},     {1, "a  b  "},   {2, "  a  b"},    {3, "a b"},
                        {4, "  a  b  "}, {7, "  a  b  "}, {255, "  a  b  "}};
  for (const Case& c : cases) {
    std::string s = "  a  b  ";
    TrimSpaces(s, c.mode);
    EXPECT_EQ(s, c.expected) << "mode " << int(c.mode);
  }
}

// Only the space character counts as a blank: Trim keeps the tab and the newline and stops at
// them.
TEST(TrimSpaces, SpacesOnlyBecomeEmptyAndOtherBlanksStay) {
  for (std::uint8_t mode = 0; mode <= 3; ++mode) {
    std::string s = "    ";
    TrimSpaces(s, mode);
    EXPECT_EQ(s, "") << "mode " << int(mode);
  }
  EXPECT_EQ(Trim(" \t a\n "), "\t a\n");
  EXPECT_EQ(Trim(""), "");
}

TEST(CharPos, FindsFirstAndLastOneBased) {
  EXPECT_EQ(CharPos("a.b.c", '.'), 2);
  EXPECT_EQ(LastCharPos("a.b.c", '.'), 4);
  EXPECT_EQ(CharPos("abc", '.'), 0);
  EXPECT_EQ(LastCharPos("abc", '.'), 0);
  EXPECT_EQ(CharPos("", '.'), 0);
  EXPECT_EQ(LastCharPos("", '.'), 0);
}

// A start below 1 or past the end gives an empty result rather than being clipped, so (-5, 9) is
// empty even though it would reach "abc". Only the count is clipped at the end, and INT32_MAX or
// INT32_MIN must not overflow.
TEST(SubStr, ClipsAndGivesEmptyOutsideTheText) {
  struct Case {
    std::int32_t from;
    std::int32_t count;
    const char* expected;
  };
  const Case cases[] = {{3, 2, "cd"},        {5, 10, "ef"},     {0, 2, ""},       {7, 1, ""},
                        {2, 0, ""},          {2, -1, ""},       {1, 6, "abcdef"}, {-5, 9, ""},
                        {6, INT32_MAX, "f"}, {INT32_MIN, 3, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(SubStr("abcdef", c.from, c.count), c.expected) << c.from << "," << c.count;
  }
  EXPECT_EQ(SubStrFrom("abcdef", 6), "f");
  EXPECT_EQ(SubStrFrom("abcdef", 1), "abcdef");
  EXPECT_EQ(SubStrFrom("abcdef", 7), "");
  EXPECT_EQ(SubStrFrom("abcdef", 0), "");
  EXPECT_EQ(SubStrFrom("abcdef", INT32_MIN), "");
}

// head is overwritten even when the part before the separator is empty. Without a separator, the
// whole text moves into head and s becomes empty.
TEST(SplitAt, CutsAtTheFirstSeparator) {
  struct Case {
    const char* input;
    const char* head;
    const char* rest;
  };
  const Case cases[] = {
      {"a.b.c", "a", "b.c"}, {".b", "", "b"}, {"a.", "a", ""}, {"abc", "abc", ""}, {"", "", ""}};
  for (const Case& c : cases) {
    std::string s = c.input;
    std::string head = "old";
    SplitAt(s, '.', head);
    EXPECT_EQ(head, c.head) << c.input;
    EXPECT_EQ(s, c.rest) << c.input;
  }
}

// The first argument is the prefix and the second is the text searched, so an empty prefix matches
// anything.
TEST(StartsWith, ComparesBytesCaseSensitively) {
  EXPECT_TRUE(StartsWith("amp;", "amp;x"));
  EXPECT_TRUE(StartsWith("amp;", "amp;"));
  EXPECT_FALSE(StartsWith("amp;", "am"));
  EXPECT_FALSE(StartsWith("amp;", "AMP;x"));
  EXPECT_TRUE(StartsWith("", "anything"));
  EXPECT_TRUE(StartsWith("", ""));
}

}  // namespace
}  // namespace quintrelo
