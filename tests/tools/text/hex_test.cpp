/*
 * Tests the hex helpers: encoding bytes as upper-case digit pairs, decoding them back, reading
 * single digits and bytes, and reading four bytes as a signed 32-bit integer.
 */
#include "tools/text/hex.h"

#include <gtest/gtest.h>

namespace quintrelo {
namespace {

TEST(Hex, RoundTripsRawBytesInUpperCase) {
  const std::string bytes("\x00\xAB\x7F", 3);
  EXPECT_EQ(StrToHex(bytes), "00AB7F");
  EXPECT_EQ(HexToStr("00AB7F"), bytes);
  EXPECT_EQ(StrToHex(""), "");
  std::string all;
  for (int i = 0; i < 256; ++i)
    all.push_back(static_cast<char>(i));
  EXPECT_EQ(HexToStr(StrToHex(all)), all);
  EXPECT_EQ(StrToHex(std::string(32, '\xFF')).size(), 64u);
}

// Only upper-case digits count: 'f' reads as 0, so "ab" decodes to one zero byte. An odd number of
// digits gives an empty result rather than a partial one.
TEST(Hex, BadDigitsReadAsZeroAndOddLengthIsEmpty) {
  EXPECT_EQ(HexToStr("ABC"), "");
  EXPECT_EQ(HexToStr("ab"), std::string(1, '\0'));
  EXPECT_EQ(HexToStr("0G"), std::string(1, '\0'));
  EXPECT_EQ(HexToStr("F0"), "\xF0");
  EXPECT_EQ(HexToStr(""), "");
  EXPECT_EQ(HexDigitValue('f'), 0);
  EXPECT_EQ(HexDigitValue('F'), 15);
  EXPECT_EQ(ByteToHex(0x0A), "0A");
}

// Byte order is little-endian, so the first byte is least significant and a top byte of 0x80 gives
// INT32_MIN. Any length other than four, shorter or longer, yields 0.
TEST(Bytes4ToInt, ReadsLittleEndianOfExactlyFourBytes) {
  EXPECT_EQ(Bytes4ToInt(std::string("\x01\x00\x00\x00", 4)), 1);
  EXPECT_EQ(Bytes4ToInt("\xFF\xFF\xFF\xFF"), -1);
  EXPECT_EQ(Bytes4ToInt("\x78\x56\x34\x12"), 0x12345678);
  EXPECT_EQ(Bytes4ToInt(std::string("\x00\x00\x00\x80", 4)), INT32_MIN);
  EXPECT_EQ(Bytes4ToInt(std::string("\x01\x00\x00", 3)), 0);
  EXPECT_EQ(Bytes4ToInt(std::string("\x01\x00\x00\x00\x00", 5)), 0);
  EXPECT_EQ(Bytes4ToInt(""), 0);
}

}  // namespace
}  // namespace quintrelo
