/*
 * Tests TRUPFile's container checks: IsRUP on short texts, each header step of Decode on hand-made
 * byte strings, and fixture containers read through test_support, intact and damaged, each run
 * through both Decode and Unpack. The Decoded helper seeds errMsg with the caller's message and
 * both header strings with "alt", so every test can tell which outputs Decode overwrote and which
 * it left alone. The fixture base classes supply the default container key that these fixtures are
 * read with. A last test checks how a non-empty expected digest is compared with the digest stored
 * in the container.
 */
#include "documents/container/rup_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "documents/container/container_fixtures.h"

namespace quintrelo {
namespace {

using namespace std::string_literals;
using test_support::DefaultContainerKeyTest;
using test_support::DefaultContainerKeyTestWithParam;
using test_support::ReadContainer;
using test_support::ReadLhaOriginal;

// Decode's messages, compared verbatim with errMsg afterwards; finding kCallersMessage there
// instead means Decode left errMsg as it was.
const std::string kNoData = "Die Update-Informationen konnten nicht abgerufen werden.";
const std::string kWrongFormat = "Falsches Dateiformat oder falsche Dateiversion";
const std::string kPrematureEnd = "Dateiende wurde vorzeitig erreicht";
const std::string kWrongLength = "L\xC3\xA4nge des Datenelements ist nicht korrekt";
const std::string kDecompression = "Error during decompression";
const std::string kCallersMessage = "vom Aufrufer";

// Bytes 0 through 254 in order: 255 bytes that begin with a zero byte, so a header string must
// carry embedded zeros and every byte value but one.
std::string Ascending255() {
  std::string s;
  for (int i = 0; i < 255; ++i) {
    s += static_cast<char>(i);
  }
  return s;
}

// The same 255 bytes reversed, so two header strings of equal length but different content are
// told apart.
std::string Descending255() {
  const std::string s = Ascending255();
  return {s.rbegin(), s.rend()};
}

// Decode with the caller's message and stale header strings going in.
struct Decoded {
  bool result;
  std::string data;
  std::string errMsg = kCallersMessage;
  std::string header1 = "alt";
  std::string header2 = "alt";
};

// An empty expectedDigest makes Decode skip the comparison with the stored digest, as the first
// case of the ExpectedDigest test shows.
Decoded Decode(std::string data, const std::string& expectedDigest = "") {
  Decoded d{false, std::move(data)};
  d.result = TRUPFile().Decode(d.data, d.errMsg, d.header1, d.header2, expectedDigest);
  return d;
}

// gtest parameter names may hold only letters, digits and underscores, so each dot becomes an
// underscore: "empty.rup" gives "empty_rup".
std::string TestName(std::string name) {
  for (char& ch : name) {
    if (ch == '.') {
      ch = '_';
    }
  }
  return name;
}

// Only the exact six bytes RUP1.0 at offset 0 count, case and punctuation included; whatever
// follows them, even zero and 0xFF bytes, is ignored.
TEST(RUPFileIsRUP, OnlyTextsBeginningWithTheMagic) {
  const struct {
    std::string text;
    bool isRUP;
  } cases[] = {
      {"", false},
      {"R", false},
      {"RUP1.", false},
      {"RUP1.0", true},
      {"RUP1.0\0\xFF"s, true},
      {"RUP1.1", false},
      {"rup1.0", false},
      {"RUP1,0", false},
      {" RUP1.0", false},
      {"\0RUP1.0"s, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TRUPFile::IsRUP(c.text), c.isRUP) << '"' << c.text << '"';
  }
}

// Texts cut at each header step's edge, and the first two steps, which the
// document loader never reaches.
TEST(RUPFileDecode, HeaderStepsOnHandMadeTexts) {
  // Magic plus 20 bytes where the digest stands: 26 bytes. Byte 26 is the first header string's
  // length, then its bytes, then the second string's length byte, then a four-byte payload length,
  // low byte first, so with empty strings the payload starts at byte 32.
  const std::string head = "RUP1.0" + std::string(20, 'D');
  const struct {
    std::string data;
    const std::string& message;
    std::string header1 = "alt";
  } cases[] = {
      {"", kNoData},
      {"RUP1.", kWrongFormat},
      {"RUP1.1" + std::string(40, '\0'), kWrongFormat},
      {"<ALARM><VERSION>1</VERSION></ALARM>", kWrongFormat},
      {head.substr(0, 25), kPrematureEnd},
      {head + '\x02' + "ab", kPrematureEnd, "ab"},
      {head + '\x02' + "ab\x00\x00\x00\x00"s, kPrematureEnd, "ab"},
      {head + "\x00\x00\x01\x00\x00\x00"s, kWrongLength, ""},
      {head + "\x00\x00\x00\x00\x00\x80"s + std::string(8, 'P'), kWrongLength, ""},
  };
  // For head + 0x02 + "ab" (29 bytes) the first string is read, then no byte is left for the
  // second length, so header1 already holds "ab" when the step fails; 00 00 01 00 00 00 gives
  // empty strings and announces a one-byte payload with nothing after it.
  for (const auto& c : cases) {
    const Decoded d = Decode(c.data);
    EXPECT_FALSE(d.result) << c.data.size() << " bytes";
    EXPECT_EQ(d.errMsg, c.message) << c.data.size() << " bytes";
    EXPECT_EQ(d.header1, c.header1) << c.data.size() << " bytes";
  }
}

// header1 and header2 are the exact strings Decode must hand out, zero bytes included.
struct IntactCase {
  const char* container;
  const char* original;
  std::string header1;
  std::string header2;
};

const IntactCase kIntactCases[] = {
    {"empty.rup", "empty.txt", "", ""},
    {"one_byte.rup", "one_byte.txt", "\0"s, ""},
    {"text_8191.rup", "text_8191.txt", "", Ascending255()},
    {"text_8192.rup", "text_8192.txt", Ascending255(), Descending255()},
    {"text_8193.rup", "text_8193.txt", "1", "\xFC"},
    {"piece_boundary.rup", "piece_boundary.txt", "Alarmdaten", "17.12.26"},
    {"alarm_100k.rup", "alarm_100k.xml", "quintrelo", "1742"},
    // 32 bytes: empty header strings, payload length 0, the digest of the
    // empty text.
    {"empty_payload.rup", "empty.txt", "", ""},
    // A stream that announces no text, followed by a long one.
    {"no_text_long_stream.rup", "empty.txt", "", ""},
};

// gtest prints a parameter through PrintTo when it reports a failing case, so only the container's
// file name appears instead of the raw bytes of the struct.
void PrintTo(const IntactCase& c, std::ostream* os) {
  *os << c.container;
}

class IntactContainer : public DefaultContainerKeyTestWithParam<IntactCase> {};

TEST_P(IntactContainer, DecodesToItsOriginalAndHandsOutBothHeaderStrings) {
  const Decoded d = Decode(ReadContainer(GetParam().container));
  EXPECT_TRUE(d.result);
  // Comparing with == inside EXPECT_TRUE keeps gtest from printing whole texts on failure; only
  // the size goes into the message.
  EXPECT_TRUE(d.data == ReadLhaOriginal(GetParam().original)) << d.data.size() << " bytes";
  EXPECT_EQ(d.errMsg, kCallersMessage);
  EXPECT_EQ(d.header1, GetParam().header1);
  EXPECT_EQ(d.header2, GetParam().header2);
}

TEST_P(IntactContainer, UnpacksToItsOriginal) {
  std::string data = ReadContainer(GetParam().container);
  std::string errMsg = kCallersMessage;
  // Unpack is the two-argument form: it must give the same text as Decode and leave errMsg
  // untouched on success.
  EXPECT_TRUE(TRUPFile().Unpack(data, errMsg));
  EXPECT_TRUE(data == ReadLhaOriginal(GetParam().original)) << data.size() << " bytes";
  EXPECT_EQ(errMsg, kCallersMessage);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, IntactContainer, testing::ValuesIn(kIntactCases),
                         [](const auto& info) { return TestName(info.param.container); });

struct DamagedCase {
  const char* container;
  // Empty: a digest mismatch, which leaves the caller's message.
  std::optional<std::string> message;
  // Where given: what Data, or the header strings, hold afterwards.
  const char* textAfter = nullptr;
  const char* header1 = nullptr;
  const char* header2 = nullptr;
};

// The cases follow Decode's steps: input cut off before the payload, a wrong payload length,
// decompression failures, and finally digest mismatches.
const DamagedCase kDamagedCases[] = {
    {"magic_and_digest_only.rup", kPrematureEnd},
    // The header strings take what there is before their step's test fails.
    {"first_length_past_end.rup", kPrematureEnd, nullptr, "0123456789"},
    {"ends_in_payload_length.rup", kPrematureEnd, nullptr, "ab", "c"},
    {"byte_appended.rup", kWrongLength, nullptr, "ab", "c"},
    {"payload_cut_short.rup", kWrongLength},
    {"payload_length_minus_one.rup", kWrongLength},
    {"length_over_64mib.rup", kDecompression},
    {"other_key_length.rup", kDecompression},
    {"payload_not_whole_blocks.rup", kDecompression},
    {"first_block_header_damaged.rup", kDecompression},
    // After a mismatch Data holds the decompressed text.
    {"empty_payload_other_digest.rup", std::nullopt, "empty.txt"},
    {"digest_one_byte_off.rup", std::nullopt, "text_8193.txt"},
    {"other_key_digest.rup", std::nullopt, "empty.txt"},
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
  *os << c.container;
}

class DamagedContainer : public DefaultContainerKeyTestWithParam<DamagedCase> {};

TEST_P(DamagedContainer, FailsWithItsStepsMessage) {
  const DamagedCase& c = GetParam();
  const Decoded d = Decode(ReadContainer(c.container));
  EXPECT_FALSE(d.result);
  // value_or turns a digest mismatch into the expectation that the result is false while errMsg
  // still holds the caller's message.
  EXPECT_EQ(d.errMsg, c.message.value_or(kCallersMessage));
  if (c.textAfter != nullptr) {
    EXPECT_TRUE(d.data == ReadLhaOriginal(c.textAfter)) << d.data.size() << " bytes";
  }
  if (c.header1 != nullptr) {
    EXPECT_EQ(d.header1, c.header1);
  }
  if (c.header2 != nullptr) {
    EXPECT_EQ(d.header2, c.header2);
  }
}

TEST_P(DamagedContainer, UnpackGivesTheSameOutcome) {
  std::string data = ReadContainer(GetParam().container);
  std::string errMsg = kCallersMessage;
  // Unpack hands out no header strings, so only its result and message are compared with what
  // Decode gives.
  EXPECT_FALSE(TRUPFile().Unpack(data, errMsg));
  EXPECT_EQ(errMsg, GetParam().message.value_or(kCallersMessage));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedContainer, testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return TestName(info.param.container); });

using RUPFileDeadStream = DefaultContainerKeyTest;

// A stream that its length field or first block header refuses is refused
// before the rest of the payload is deciphered: Data still holds it as it
// stands in the file.
TEST_F(RUPFileDeadStream, IsRefusedWithThePayloadLeftEnciphered) {
  for (const char* name : {"first_block_header_damaged.rup", "length_over_64mib.rup",
                           "other_key_length.rup", "payload_not_whole_blocks.rup"}) {
    const std::string container = ReadContainer(name);
    const Decoded d = Decode(container);
    EXPECT_EQ(d.errMsg, kDecompression) << name;
    // Each has empty header strings, so its payload begins at byte 32.
    EXPECT_TRUE(d.data == container.substr(32)) << name << ": " << d.data.size() << " bytes";
  }
}

using RUPFileExpectedDigest = DefaultContainerKeyTest;

TEST_F(RUPFileExpectedDigest, MustEqualTheStoredDigestWhenGiven) {
  const std::string container = ReadContainer("alarm_100k.rup");
  // Bytes 6 to 25, right after the six-byte magic, hold the stored digest.
  const std::string stored = container.substr(6, 20);
  std::string offByOne = stored;
  // XOR with 0x80 flips the top bit of the last byte, so all 20 bytes match but one.
  offByOne[19] = static_cast<char>(offByOne[19] ^ 0x80);
  const std::string original = ReadLhaOriginal("alarm_100k.xml");

  // A 19-byte prefix of the stored digest is refused too: the expected digest must match in
  // length, not only begin the stored one.
  const struct {
    std::string expected;
    bool result;
  } cases[] = {
      {"", true},
      {stored, true},
      {offByOne, false},
      {stored.substr(0, 19), false},
  };
  for (const auto& c : cases) {
    const Decoded d = Decode(container, c.expected);
    EXPECT_EQ(d.result, c.result) << c.expected.size() << " bytes expected";
    // The payload is intact either way.
    EXPECT_TRUE(d.data == original);
    // A mismatch with the expected digest gives false, yet errMsg, the text and both header
    // strings stay as they are on success.
    EXPECT_EQ(d.errMsg, kCallersMessage);
    EXPECT_EQ(d.header1, "quintrelo");
    EXPECT_EQ(d.header2, "1742");
  }
}

}  // namespace
}  // namespace quintrelo
