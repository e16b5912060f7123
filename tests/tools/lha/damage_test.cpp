// Damaged streams: a set the decoder cannot take raises "Error during
// decompression"; no stream, however broken, overruns a table or hangs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "lh5_writer.h"
#include "lha_test_support.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"

namespace quintrelo::lh5test {
namespace {

// A block of 5 symbols up to its position set, with a valid code-length set
// and the symbols 'a' and 'b' in 1-bit codes.
void UpToPositionSet(Lh5Writer& w) {
  // The block's symbol count of 5 goes in 16 bits, followed by a valid code-length set.
  w.Bits(5, 16);
  w.CodeLengthSet();
  // One entry per symbol of the 510-symbol set. Two lengths of 1 fill the code space exactly, so
  // the set is valid.
  std::vector<int> lengths(510, 0);
  lengths['a'] = 1;
  lengths['b'] = 1;
  w.SymbolLengths(lengths);
}

// Writes a block head up to where the symbol length set begins.
void UpToSymbolSet(Lh5Writer& w) {
  w.Bits(5, 16);
  w.CodeLengthSet();
}

// Every case damages the first block header, so no piece is written, and
// the head alone refuses the stream.
TEST(LhaDamage, SetsThatCannotBeTakenRaise) {
  struct Case {
    const char* name;
    std::function<void(Lh5Writer&)> write;
  };
  const Case cases[] = {
      // A complete set of 19 lengths, and one more.
      {"code-length count 20",
       [](Lh5Writer& w) {
         // 13 lengths of 4 and 6 of 5 give 13/16 + 6/32 = 1, a complete set. The pushed 4 makes a
         // 20th entry.
         std::vector<int> lengths(19, 5);
         std::fill_n(lengths.begin(), 13, 4);
         lengths.push_back(4);
         w.Bits(5, 16);
         w.SmallSet(lengths, 5, true);
       }},
      {"code-length count 31",
       [](Lh5Writer& w) {
         // The count field has 5 bits, so 31 is the largest count it can hold.
         w.Bits(5, 16);
         w.Bits(31, 5);
       }},
      {"code-length single symbol 19",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         // A zero count is followed by the one symbol that the set consists of; 19 and 31 both lie
         // past the 19 code lengths.
         w.Bits(0, 5);
         w.Bits(19, 5);
       }},
      {"code-length single symbol 31",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         w.Bits(0, 5);
         w.Bits(31, 5);
       }},
      {"code-length set over-filled",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         // Three lengths of 1 claim 3/2 of the code space. In the next case, {1, 2} fills only 3/4
         // of it.
         w.SmallSet({1, 1, 1}, 5, true);
       }},
      {"code-length set under-filled",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         w.SmallSet({1, 2}, 5, false);
       }},
      {"code length 17",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         w.SmallSet({1, 2, 17}, 5, true);
       }},
      // Seven, then ones beyond the 13 bits the unary part may span.
      {"code length in endless unary",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         w.Bits(1, 5);
         w.Bits(7, 3);
         w.Bits(0xFFFFF, 20);
       }},
      // A complete set of 510 lengths, and one more.
      {"symbol count 511",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         w.Bits(511, 9);
         w.CodeLength(3);
         w.CodeLength(3);
         w.CodeLength(2);
         w.Bits(488, 9);
         w.CodeLength(3);
       }},
      {"symbol single symbol 510",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         // Both heads end in a single-symbol set whose symbol, 510 or 511, lies past symbols 0 to
         // 509.
         w.Bits(0, 10);
         w.Bits(0, 9);
         w.Bits(510, 9);
       }},
      {"symbol single symbol 511",
       [](Lh5Writer& w) {
         w.Bits(5, 16);
         w.Bits(0, 10);
         w.Bits(0, 9);
         w.Bits(511, 9);
       }},
      {"symbol set over-filled",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         w.SymbolLengths({1, 1, 1});
       }},
      {"symbol set under-filled",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         w.SymbolLengths({1, 2});
       }},
      {"symbol set of zero lengths",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         // Three lengths, all zero, give no symbol a code.
         w.Bits(3, 9);
         w.CodeLength(0);
         w.CodeLength(0);
         w.CodeLength(0);
       }},
      // Lengths 1 and 1, then 20 + 489 zeros: one past the end of the set.
      {"long zero run past the set",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         w.Bits(510, 9);
         w.CodeLength(3);
         w.CodeLength(3);
         w.CodeLength(2);
         w.Bits(489, 9);
       }},
      // 500 zeros, two lengths, then 3 + 15 zeros where 8 are left.
      {"short zero run past the set",
       [](Lh5Writer& w) {
         UpToSymbolSet(w);
         w.Bits(510, 9);
         w.CodeLength(2);
         w.Bits(480, 9);
         w.CodeLength(3);
         w.CodeLength(3);
         w.CodeLength(1);
         w.Bits(15, 4);
       }},
      {"position count 15",
       [](Lh5Writer& w) {
         UpToPositionSet(w);
         // Counts and single symbols of 14 and 15 both lie beyond what the position set accepts.
         w.Bits(15, 4);
       }},
      {"position single symbol 14",
       [](Lh5Writer& w) {
         UpToPositionSet(w);
         w.Bits(0, 4);
         w.Bits(14, 4);
       }},
      {"position single symbol 15",
       [](Lh5Writer& w) {
         UpToPositionSet(w);
         w.Bits(0, 4);
         w.Bits(15, 4);
       }},
      {"position set over-filled",
       [](Lh5Writer& w) {
         UpToPositionSet(w);
         // {1, 1, 1} over-fills the code space; in the next case, {2, 2, 2} fills only 3/4 of it.
         w.SmallSet({1, 1, 1}, 4, false);
       }},
      {"position set under-filled",
       [](Lh5Writer& w) {
         UpToPositionSet(w);
         w.SmallSet({2, 2, 2}, 4, false);
       }},
  };
  for (const Case& c : cases) {
    Lh5Writer w;
    c.write(w);
    // Stream(100) announces 100 bytes of text. Decode and ReadHead must both refuse the damaged
    // head, and no text may come out.
    const Decoded decoded = Decode(w.Stream(100));
    EXPECT_EQ(decoded.error, DamagedStream) << c.name;
    EXPECT_EQ(decoded.text, "") << c.name;
    EXPECT_EQ(ReadHead(w.Stream(100)).error, DamagedStream) << c.name;
  }
}

TEST(LhaDamage, PiecesBeforeADamagedBlockStay) {
  Lh5Writer w;
  w.Block(0, {'A'}, {0});
  // A second block head follows with a code-length count of 20, which is refused. The 65536 bytes
  // of 'A', eight whole pieces of 8192, must stay.
  w.Bits(5, 16);
  w.Bits(20, 5);
  const Decoded decoded = Decode(w.Stream(70000));
  EXPECT_EQ(decoded.error, DamagedStream);
  EXPECT_EQ(decoded.text, std::string(65536, 'A'));
}

TEST(LhaDamage, LengthsAboveTheLimitRaiseBeforeAnyOutput) {
  // Both lengths are refused from the announced length alone, before any text is written.
  for (const std::int32_t length : {TBaseLHA::MaxOrigSize + 1, INT32_MAX}) {
    Lh5Writer w;
    w.Block(3, {'a'}, {0});
    const Decoded decoded = Decode(w.Stream(length));
    EXPECT_EQ(decoded.error, DamagedStream) << length;
    EXPECT_EQ(decoded.text, "") << length;
  }
}

// A stream whose Read or Write fails.
class FailingStream : public TMemoryStream {
 public:
  FailingStream(std::string content, bool failRead, bool failWrite)
      : TMemoryStream(std::move(content)), failRead_(failRead), failWrite_(failWrite) {}
  std::int32_t Read(void* buffer, std::int32_t count) override {
    // Only reads of exactly 8192 bytes fail; reads of any other size pass through.
    if (failRead_ && count == 8192) {
      throw EInOutError("read failed");
    }
    return TMemoryStream::Read(buffer, count);
  }
  std::int32_t Write(const void* buffer, std::int32_t count) override {
    if (failWrite_) {
      throw EInOutError("write failed");
    }
    return TMemoryStream::Write(buffer, count);
  }

 private:
  bool failRead_;
  bool failWrite_;
};

TEST(LhaDamage, StreamErrorsPassThroughAndBuffersAreReleased) {
  const std::string stream = ReadLhaData("text_8193.lh5");
  // The first pass fails the source's reads, the second the destination's writes. HoldsBuffers
  // then shows the buffers were released on the error path.
  for (const bool failRead : {true, false}) {
    FailingStream source(stream, failRead, false);
    FailingStream dest("", false, !failRead);
    TBaseLHA decoder;
    try {
      decoder.Decompress(source, dest);
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), failRead ? "read failed" : "write failed");
    }
    EXPECT_FALSE(decoder.HoldsBuffers());
  }
}

// The length a stream announces, with missing bytes as zeros.
std::int64_t Announced(const std::string& stream) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4 && i < stream.size(); ++i) {
    // Byte i is shifted left by 8*i, so it is little-endian: bytes 01 02 give 0x0201 = 513.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(stream[i])) << (8 * i);
  }
  // A value with the top bit set is negative as int32, and counts as 0.
  return std::max<std::int64_t>(static_cast<std::int32_t>(value), 0);
}

// Either the whole announced text, or the error after whole pieces only.
void ExpectTextOrDamage(const std::string& stream, const std::string& what) {
  const Decoded decoded = Decode(stream);
  const auto size = static_cast<std::int64_t>(decoded.text.size());
  if (decoded.error.empty()) {
    EXPECT_EQ(size, Announced(stream)) << what;
  } else {
    EXPECT_EQ(decoded.error, DamagedStream) << what;
    // Text comes out in whole pieces of 8192 bytes, so a failure leaves a multiple of 8192 that is
    // less than the announced length.
    EXPECT_EQ(size % 8192, 0) << what;
    EXPECT_LT(size, Announced(stream)) << what;
  }
}

TEST(LhaDamage, TruncatedFixturesNeverFault) {
  for (const Fixture& fixture : Fixtures) {
    const std::string stream = ReadLhaData(fixture.stream);
    // Every cut up to 80 bytes is tried, then every 61st, which keeps long fixtures quick.
    for (std::size_t length = 0; length < stream.size(); length += length < 80 ? 1 : 61) {
      ExpectTextOrDamage(stream.substr(0, length),
                         std::string(fixture.stream) + " cut at " + std::to_string(length));
    }
  }
}

TEST(LhaDamage, FixturesWithFlippedBytesNeverFault) {
  for (const Fixture& fixture : Fixtures) {
    const std::string stream = ReadLhaData(fixture.stream);
    for (std::size_t pos = 4; pos < stream.size(); pos += pos < 80 ? 1 : 97) {
      // 0xFF flips every bit of the byte and 0x10 a single bit. Positions start at 4, so the
      // announced length stays intact.
      for (const unsigned flip : {0xFFu, 0x10u}) {
        std::string damaged = stream;
        damaged[pos] = static_cast<char>(static_cast<unsigned char>(damaged[pos]) ^ flip);
        ExpectTextOrDamage(damaged,
                           std::string(fixture.stream) + " flipped at " + std::to_string(pos));
      }
    }
  }
}

TEST(LhaDamage, RandomBitStreamsNeverFault) {
  // A fixed seed makes each run build the same 2000 streams, so any failure can be repeated.
  std::mt19937 random(20270305);
  for (int i = 0; i < 2000; ++i) {
    std::string stream("\x20\x4E\0\0", 4);  // 20000 bytes
    // 1 to 96 random bytes follow the 4-byte length head.
    const auto size = 1 + random() % 96;
    for (std::size_t j = 0; j < size; ++j) {
      stream.push_back(static_cast<char>(random()));
    }
    ExpectTextOrDamage(stream, "random stream " + std::to_string(i));
  }
}

}  // namespace
}  // namespace quintrelo::lh5test
