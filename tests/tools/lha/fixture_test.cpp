// Streams packed by an independent encoder (see tests/data/lha/make_fixtures.py)
// and checked there against lhasa.

#include <gtest/gtest.h>

#include "lha_test_support.h"
#include "tools/lha/base_lha.h"

namespace quintrelo::lh5test {
namespace {

constexpr std::int32_t Piece = 8192;

TEST(LhaFixtures, DecodeToTheirOriginals) {
  for (const Fixture& fixture : Fixtures) {
    const Decoded decoded = Decode(ReadLhaData(fixture.stream));
    EXPECT_EQ(decoded.error, "") << fixture.stream;
    EXPECT_TRUE(decoded.text == ReadLhaData(fixture.original)) << fixture.stream;
  }
}

TEST(LhaFixtures, BytesAfterTheBitStreamChangeNothing) {
  const std::string tails[] = {std::string(1, '\xFF'), std::string(3, '\0'),
                               std::string(9000, '\xA5')};
  for (const Fixture& fixture : Fixtures) {
    for (const std::string& tail : tails) {
      const Decoded decoded = Decode(ReadLhaData(fixture.stream) + tail);
      EXPECT_EQ(decoded.error, "") << fixture.stream;
      EXPECT_TRUE(decoded.text == ReadLhaData(fixture.original))
          << fixture.stream << " + " << tail.size();
    }
  }
}

// Encoders end a stream with its last block used up and the last byte filled
// with zero bits, so 10 more bytes come from a block header read from zero
// bits: a block of single-symbol sets whose symbol is the byte 0.
TEST(LhaFixtures, LengthTenBytesLongerAddsBytesDecodedFromZeroBits) {
  for (const Fixture& fixture : Fixtures) {
    std::string stream = ReadLhaData(fixture.stream);
    const std::string original = ReadLhaData(fixture.original);
    const auto length = static_cast<std::uint32_t>(original.size() + 10);
    for (int i = 0; i < 4; ++i) {
      stream[static_cast<std::size_t>(i)] = static_cast<char>(length >> (8 * i));
    }
    const Decoded decoded = Decode(stream);
    EXPECT_EQ(decoded.error, "") << fixture.stream;
    EXPECT_TRUE(decoded.text == original + std::string(10, '\0')) << fixture.stream;
  }
}

// The source is read after the length field in chunks of 8192 bytes, each
// byte once, and the text is written in pieces of 8192 bytes and a last
// shorter one.
TEST(LhaFixtures, ReadInChunksAndWrittenInPieces) {
  for (const Fixture& fixture : Fixtures) {
    const std::string stream = ReadLhaData(fixture.stream);
    const auto textSize = static_cast<std::int32_t>(ReadLhaData(fixture.original).size());
    RecordingStream source(stream);
    RecordingStream dest;
    TBaseLHA decoder;
    ASSERT_TRUE(decoder.Decompress(source, dest));

    std::vector<std::int32_t> chunks{4};
    chunks.resize(1 + (stream.size() - 4 + Piece - 1) / Piece, Piece);
    EXPECT_EQ(source.reads, chunks) << fixture.stream;
    std::vector<std::int32_t> pieces(static_cast<std::size_t>(textSize / Piece), Piece);
    if (textSize % Piece != 0) {
      pieces.push_back(textSize % Piece);
    }
    EXPECT_EQ(dest.writes, pieces) << fixture.stream;
  }
}

TEST(LhaFixtures, DecodeFromTheSourcePositionToTheDestinationPosition) {
  const std::string original = ReadLhaData("alarm_100k.xml");
  TMemoryStream source("prefix" + ReadLhaData("alarm_100k.lh5"));
  source.SetPosition(6);
  TMemoryStream dest(std::string("kept"));
  dest.SetPosition(4);
  TBaseLHA decoder;
  ASSERT_TRUE(decoder.Decompress(source, dest));
  EXPECT_TRUE(dest.TakeContent() == "kept" + original);

  // The same decoder serves a second call.
  TMemoryStream again(ReadLhaData("piece_boundary.lh5"));
  ASSERT_TRUE(decoder.Decompress(again, dest));
  EXPECT_TRUE(dest.TakeContent() == ReadLhaData("piece_boundary.txt"));
}

}  // namespace
}  // namespace quintrelo::lh5test
