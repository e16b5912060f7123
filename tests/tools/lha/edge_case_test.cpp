// Streams that no encoder makes, written bit by bit with the test-only
// Lh5Writer; every expected text follows from the stream format by hand.

#include <gtest/gtest.h>

#include <functional>

#include "lh5_writer.h"
#include "lha_test_support.h"
#include "tools/lha/base_lha.h"

namespace quintrelo::lh5test {
namespace {

void Abc(Lh5Writer& w, std::uint16_t blockSize) {
  w.Block(blockSize, {'a', 'b', 'c'}, {0});
  w.Literal('a');
  w.Literal('b');
  w.Literal('c');
}

std::string StreamOf(const std::function<void(Lh5Writer&)>& write, std::int32_t length) {
  Lh5Writer w;
  write(w);
  return w.Stream(length);
}

TEST(LhaEdgeCases, DecodeAsTheFormatSays) {
  struct Case {
    const char* name;
    std::string stream;
    std::string text;
  };
  const Case cases[] = {
      {"four zero bytes", std::string(4, '\0'), ""},
      {"empty source", "", ""},
      {"length -1", "\xFF\xFF\xFF\xFF\x12\x34\x56", ""},
      {"most negative length", std::string("\0\0\0\x80", 4), ""},
      // The missing bytes of the length field and every bit read as zero: a
      // block of 65536 symbols whose three sets are the single symbol 0.
      {"source ending inside the length field", "\x05", std::string(5, '\0')},
      {"length cutting the encoded text", StreamOf([](Lh5Writer& w) { Abc(w, 3); }, 2), "ab"},
      {"bytes after the bit stream", StreamOf([](Lh5Writer& w) { Abc(w, 3); }, 3) + "\xFF\xEE",
       "abc"},
      // 10 more: the block is used up, so a block header is read from zero bits.
      {"length 10 larger, block used up", StreamOf([](Lh5Writer& w) { Abc(w, 3); }, 13),
       "abc" + std::string(10, '\0')},
      // 10 more inside the block: zero bits are the code of 'a', the shortest.
      {"length 10 larger, block not used up", StreamOf([](Lh5Writer& w) { Abc(w, 13); }, 13),
       "abc" + std::string(10, 'a')},
      {"match at distance 0",
       StreamOf(
           [](Lh5Writer& w) {
             w.Block(3, {'x', 'y', MatchSymbol(4)}, {0, 1, 2});
             w.Literal('x');
             w.Literal('y');
             w.Match(4, 0);
           },
           6),
       "xyyyyy"},
      {"match repeating the three bytes before it",
       StreamOf(
           [](Lh5Writer& w) {
             w.Block(4, {'a', 'b', 'c', MatchSymbol(9)}, {2});
             w.Literal('a');
             w.Literal('b');
             w.Literal('c');
             w.Match(9, 2);
           },
           12),
       "abcabcabcabc"},
      {"match before the first byte",
       StreamOf(
           [](Lh5Writer& w) {
             w.Block(1, {MatchSymbol(3)}, {7});
             w.Match(3, 100);
           },
           3),
       "   "},
      {"match partly before the first byte",
       StreamOf(
           [](Lh5Writer& w) {
             w.Block(3, {'a', 'b', MatchSymbol(4)}, {2});
             w.Literal('a');
             w.Literal('b');
             w.Match(4, 3);
           },
           6),
       "ab  ab"},
      {"block-size field 0",
       StreamOf(
           [](Lh5Writer& w) {
             w.Block(0, {'A'}, {0});
             w.Block(3, {'B'}, {0});
           },
           65539),
       std::string(65536, 'A') + "BBB"},
      // Symbols 0 and 1 with 1-bit codes, then a run of 20 + 488 zero lengths
      // that ends exactly at the end of the set.
      {"zero run up to the end of the set",
       StreamOf(
           [](Lh5Writer& w) {
             w.Bits(2, 16);
             w.CodeLengthSet();
             w.Bits(510, 9);
             w.CodeLength(3);
             w.CodeLength(3);
             w.CodeLength(2);
             w.Bits(488, 9);
             w.Bits(0, 4);
             w.Bits(0, 4);
             w.Bits(0b01, 2);
           },
           2),
       std::string("\0\x01", 2)},
  };
  for (const Case& c : cases) {
    const Decoded decoded = Decode(c.stream);
    EXPECT_EQ(decoded.error, "") << c.name;
    EXPECT_TRUE(decoded.text == c.text) << c.name;
  }
}

// Codes of 1 to 16 bits: the longest ones pass the 12-bit and the 8-bit
// direct tables and are found in the trees.
TEST(LhaEdgeCases, CodesLongerThanTheDirectTables) {
  std::vector<int> symbolLengths(510, 0);
  for (int i = 0; i < 14; ++i) {
    symbolLengths[static_cast<std::size_t>('a' + i)] = i + 1;
  }
  symbolLengths[static_cast<std::size_t>(MatchSymbol(3))] = 15;
  symbolLengths['o'] = 16;
  symbolLengths['p'] = 16;
  std::vector<int> positionLengths(14, 0);
  for (int p = 0; p < 14; ++p) {
    positionLengths[static_cast<std::size_t>(p)] = std::min(p + 1, 13);
  }
  Lh5Writer w;
  w.BlockWithLengths(0, symbolLengths, positionLengths);
  std::string expected;
  for (const char ch : std::string("ponmlkjihgfedcbaop")) {
    w.Literal(ch);
    expected += ch;
  }
  for (const int distance : {0, 4096, 8191, 17}) {
    w.Match(3, distance);
    for (int i = 0; i < 3; ++i) {
      const auto from = static_cast<std::int64_t>(expected.size()) - distance - 1;
      expected += from >= 0 ? expected[static_cast<std::size_t>(from)] : ' ';
    }
  }
  const Decoded decoded = Decode(w.Stream(static_cast<std::int32_t>(expected.size())));
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.text, expected);
}

// A text of period 200: 200 literals, then matches of 256 bytes at distance
// 199, one of which runs from the first piece into the second; then a match
// at the longest distance, 8191, which copies the byte 8192 places back.
TEST(LhaEdgeCases, MatchesAcrossThePieceBoundary) {
  const auto periodic = [](std::size_t i) { return static_cast<char>((i % 200) * 7 + 3); };
  std::vector<int> symbols;
  for (std::size_t i = 0; i < 200; ++i) {
    symbols.push_back(static_cast<unsigned char>(periodic(i)));
  }
  symbols.push_back(MatchSymbol(256));
  Lh5Writer w;
  w.Block(200 + 32 + 1, symbols, {8, 13});
  for (std::size_t i = 0; i < 200; ++i) {
    w.Literal(periodic(i));
  }
  for (int i = 0; i < 32; ++i) {
    w.Match(256, 199);
  }
  w.Match(256, 8191);
  std::string expected;
  for (std::size_t i = 0; i < 200 + 32 * 256; ++i) {
    expected += periodic(i);
  }
  for (int i = 0; i < 256; ++i) {
    expected += expected[expected.size() - 8192];
  }
  const std::string stream = w.Stream(static_cast<std::int32_t>(expected.size()));

  RecordingStream source(stream);
  RecordingStream dest;
  TBaseLHA decoder;
  ASSERT_TRUE(decoder.Decompress(source, dest));
  EXPECT_EQ(dest.writes, (std::vector<std::int32_t>{8192, 456}));
  EXPECT_EQ(dest.TakeContent(), expected);

  // 8193 bytes: the piece of 8192 and one of a single byte.
  RecordingStream shortSource(Lh5Writer(w).Stream(8193));
  RecordingStream shortDest;
  ASSERT_TRUE(decoder.Decompress(shortSource, shortDest));
  EXPECT_EQ(shortDest.writes, (std::vector<std::int32_t>{8192, 1}));
  EXPECT_EQ(shortDest.TakeContent(), expected.substr(0, 8193));
}

TEST(LhaEdgeCases, LengthsUpToTheLimitAreDecoded) {
  const Decoded decoded = Decode(Lh5Writer().Stream(TBaseLHA::MaxOrigSize));
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.text.size(), static_cast<std::size_t>(TBaseLHA::MaxOrigSize));
  EXPECT_EQ(decoded.text.find_first_not_of('\0'), std::string::npos);
}

}  // namespace
}  // namespace quintrelo::lh5test
