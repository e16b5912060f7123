#include "tools/cipher/block_fill.h"

#include <gtest/gtest.h>

namespace quintrelo {
namespace {

TEST(BlockFill, AddsZerosAndTheCountToAtLeastTwoWholeBlocks) {
  struct Case {
    std::size_t length;
    std::size_t fill;
  };
  const Case cases[] = {{0, 16}, {1, 15}, {7, 9}, {8, 8}, {9, 7}, {15, 1}, {16, 8}, {17, 7}};
  for (const Case& c : cases) {
    const std::string text(c.length, '\x10');
    std::string filled = text;
    AddPadding(filled);
    const std::string expected = text + std::string(c.fill - 1, '\0') + static_cast<char>(c.fill);
    EXPECT_EQ(filled, expected) << c.length;
  }
}

TEST(BlockFill, RemovesWhatTheLastByteCounts) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"abcdefgh\x01"s, "abcdefgh"},
      {"abcdefgh\x00\x00\x03"s, "abcdefgh"},
      // Only the last byte counts; the bytes before it are not checked.
      {"abcdefgh\x07\x07\x02"s, "abcdefgh\x07"},
      {"abcdefghijklmnopqrstuvw\x10"s, "abcdefgh"},
      // Above 16 is no fill.
      {"abcdefgh\x11"s, "abcdefgh\x11"s},
      {"abcdefgh\xFF"s, "abcdefgh\xFF"s},
      // 0 counts as 8.
      {"abcdefghijklmno\x00"s, "abcdefgh"},
      {"abcdefg\x00"s, ""},
      {"abc\x00"s, ""},
      // A count not smaller than the text empties it.
      {"abcdefghijklmno\x10"s, ""},
      {"abcdefghijklmnop\x10"s, "a"},
      {"abcdefghijk\x0C"s, ""},
      {"ab\x05"s, ""},
      {"\x01"s, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    RemovePadding(text);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace quintrelo
