// What a stream's head tells before its text: whether there is any text,
// and whether the length field or the first block header refuse the stream,
// exactly as the whole decode would find.

#include <gtest/gtest.h>

#include <numeric>

#include "lh5_writer.h"
#include "lha_test_support.h"
#include "tools/lha/base_lha.h"

namespace quintrelo::lh5test {
namespace {

std::string OneBlockOfA(std::int32_t length) {
  Lh5Writer w;
  w.Block(0, {'A'}, {0});
  return w.Stream(length);
}

TEST(LhaHead, TellsWhetherThereIsTextOrRefusesTheStream) {
  Lh5Writer secondBlockDamaged;
  secondBlockDamaged.Block(0, {'A'}, {0});
  secondBlockDamaged.Bits(5, 16);
  secondBlockDamaged.Bits(20, 5);
  const struct {
    const char* name;
    std::string stream;
    HeadRead read;
  } cases[] = {
      {"empty source", "", {false, ""}},
      {"length 0", OneBlockOfA(0), {false, ""}},
      {"length -1", OneBlockOfA(-1), {false, ""}},
      {"length 1", OneBlockOfA(1), {true, ""}},
      {"length at the limit", OneBlockOfA(TBaseLHA::MaxOrigSize), {true, ""}},
      {"length above the limit", OneBlockOfA(TBaseLHA::MaxOrigSize + 1), {false, DamagedStream}},
      // Nothing of a later block is read.
      {"second block damaged", secondBlockDamaged.Stream(70000), {true, ""}},
  };
  for (const auto& c : cases) {
    const HeadRead read = ReadHead(c.stream);
    EXPECT_EQ(read.announcesText, c.read.announcesText) << c.name;
    EXPECT_EQ(read.error, c.read.error) << c.name;
  }
}

TEST(LhaHead, OfEveryFixtureAnnouncesItsText) {
  for (const Fixture& fixture : Fixtures) {
    const std::string stream = ReadLhaData(fixture.stream);
    const HeadRead read = ReadHead(stream.substr(0, TBaseLHA::HeadSize));
    EXPECT_EQ(read.announcesText, !ReadLhaData(fixture.original).empty()) << fixture.stream;
    EXPECT_EQ(read.error, "") << fixture.stream;
  }
}

// A first block whose every literal/length code length takes a 16-bit code
// of the code-length code, then the given position set, then more bytes
// than the head holds.
std::string LongestHeader(const std::vector<int>& positionLengths, std::size_t& headerSize) {
  Lh5Writer w;
  w.Bits(1, 16);
  // Symbol L + 2 gives the length L: 10 and 11, for 8 and 9, get 16 bits;
  // the others 1 to 15.
  w.CodeLengthSet({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 16, 11, 12, 13, 14, 15});
  std::vector<int> lengths(510, 9);
  lengths[0] = 8;
  lengths[1] = 8;
  w.SymbolLengths(lengths);
  w.SmallSet(positionLengths, 4, false);
  headerSize = w.Stream(1).size();
  return w.Stream(1) + std::string(TBaseLHA::HeadSize, '\xA5');
}

// The head takes in the last set of the longest first block header, so a
// damaged one is found there and an intact one passes.
TEST(LhaHead, HoldsTheLongestFirstBlockHeader) {
  std::vector<int> positions(14);
  std::iota(positions.begin(), positions.end(), 1);
  positions.back() = 13;
  std::vector<int> underFilled = positions;
  underFilled.front() = 2;
  for (const auto& [lengths, error] :
       {std::pair{positions, std::string()}, std::pair{underFilled, DamagedStream}}) {
    std::size_t headerSize = 0;
    const std::string stream = LongestHeader(lengths, headerSize);
    EXPECT_GT(headerSize, static_cast<std::size_t>(TBaseLHA::HeadSize) / 2);
    EXPECT_EQ(ReadHead(stream.substr(0, TBaseLHA::HeadSize)).error, error);
    EXPECT_EQ(Decode(stream).error, error);
  }
}

}  // namespace
}  // namespace quintrelo::lh5test
