#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tools/digest/rmd160.h"
#include "tools/digest/sha256.h"

namespace quintrelo {
namespace {

// Bytes (101 * i + 7) mod 256: every byte value, zero and above 127 included.
std::string PatternBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>((101 * i + 7) % 256);
  }
  return bytes;
}

// The same bytes with 13 times the block number added: no two of the first
// 256 blocks alike, so that blocks hashed side by side cannot stand in for
// one another unnoticed.
std::string DistinctBlocks(std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = static_cast<char>((101 * i + 7 + 13 * (i / 64)) % 256);
  }
  return bytes;
}

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) {
    text += piece;
  }
  return text;
}

struct KnownAnswer {
  const char* name;
  std::string message;
  const char* rmd160;
  const char* sha256;
};

// RIPEMD-160 of the first nine messages: the test values of the RIPEMD-160
// paper (Dobbertin, Bosselaers, Preneel). SHA-256 of "abc", the 448-bit and
// 896-bit messages and the million "a": the examples of FIPS 180. Every other
// value was made with `openssl dgst -rmd160` and `sha256sum` over the same
// bytes; the pattern messages were written by
//   python3 -c "import sys; sys.stdout.buffer.write(bytes((101*i+7)%256 for i in range(N)))"
// and the distinct blocks by the same line with (101*i+7+13*(i//64))%256.
const std::vector<KnownAnswer>& KnownAnswers() {
  static const std::vector<KnownAnswer> answers = {
      {"Empty", "", "9c1185a5c5e9fc54612808977ee8f548b2258d31",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"A", "a", "0bdc9d2d256b3ee9daae347be6f4dc835a467ffe",
       "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb"},
      {"Abc", "abc", "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"MessageDigest", "message digest", "5d0689ef49d2fae572b881b123a85ffa21595f36",
       "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
      {"Alphabet", "abcdefghijklmnopqrstuvwxyz", "f71c27109c692c1b56bbdceb5b9d2865b3708dbc",
       "71c480df93d6ae2f1efad1447c66c9525e316218cf51fc8d9ed832f2daf18b73"},
      {"Message448Bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "12a053384a9c0c88e405a06c27dcf49ada62eb2b",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"LettersAndDigits", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "b0e20b6e3116640286ed3a87a5713079b21f5189",
       "db4bfcbd4da0cd85a60c3c37d3fbd8805c77f15fc6b1fdfe614ee0a7c8fdb4c0"},
      {"EightTimesDigits", Repeat("1234567890", 8), "9b752e45573d4b39f4dbd3323cab82bf63326bfb",
       "f371bc4a311f2b009eef952dd83ca80e2b60026c8e935592d0f9c308453c813e"},
      {"MillionA", std::string(1'000'000, 'a'), "52783243c1697bdbe16d37f97f68f08325dc1528",
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
      {"Message896Bits",
       "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "o"
       "pqrsmnopqrstnopqrstu",
       "6f3fa39b6b503c384f919a49a7aa5c2c08bdfb45",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      // Around the last block: from 56 bytes on, the length needs a block of its own.
      {"Pattern55", PatternBytes(55), "05a53038617f1bf59c2335f402fc0d1707ef305e",
       "23cb6eedc00026d939c22e01ba7b2ca613668b96997f09f3650990d6198dd4a7"},
      {"Pattern56", PatternBytes(56), "b49b750a785443e26725f00c0db0f178db0d8dfb",
       "632bdce93f69619def8bebc53171a47c8df653f3424b1c02658262189ac8d5ad"},
      {"Pattern63", PatternBytes(63), "caa4d4178542c12c09d06f13eef985977fda7db9",
       "d21b48c47d92fbc2edc38d4364249e1bee19c3f1f265aacf59c068e0ff925cb4"},
      {"Pattern64", PatternBytes(64), "9b458ecff7ff8d7d8de1081e21f916e5d084d323",
       "000e1316847ff3eab7118ddcd80155ed6237e3faf0a7acb87f8c0e9b802a4c56"},
      {"Pattern65", PatternBytes(65), "f2d112a54e4a117e9b031124ea4347be22a96a71",
       "1de3bb1b6ea2a2343918e1a9a0f387146d1e60e3a6df649956b82f10293fca41"},
      {"Pattern200", PatternBytes(200), "d9b1d4afb462ef9742ddd3a9d9cf3c451aa8dd53",
       "74d19b9e6b396009b4e72e8713b3622db0aaa586c53636133f5e111ce7bacf4a"},
      // 31 whole blocks: several groups of eight blocks hashed side by side,
      // and single blocks after them.
      {"DistinctBlocks2000", DistinctBlocks(2000), "780d48a9eb1e7e03efb0e1b2dfacf011ef77db65",
       "010bd90709232d9a8d755f2b745beea64601bae1b3fb338791ff9d9890197175"},
  };
  return answers;
}

const KnownAnswer& Answer(const std::string& name) {
  const auto& answers = KnownAnswers();
  return *std::find_if(answers.begin(), answers.end(),
                       [&](const KnownAnswer& answer) { return answer.name == name; });
}

template <typename Digest>
struct DigestTraits;

template <>
struct DigestTraits<TFastRMD160> {
  static const char* Expected(const KnownAnswer& answer) { return answer.rmd160; }
  static constexpr std::uint8_t kWipeByte = 0xFF;
  // The 2^29 + 57 pattern bytes of the long-message test below, written by the
  // python3 line above, through `openssl dgst -rmd160`.
  static constexpr const char* kLongMessage = "264278a08ed71fb55f8bfe712bde81c4282aee51";
};

template <>
struct DigestTraits<TFastSHA256> {
  static const char* Expected(const KnownAnswer& answer) { return answer.sha256; }
  static constexpr std::uint8_t kWipeByte = 0x00;
  // The same 2^29 + 57 pattern bytes through `sha256sum`.
  static constexpr const char* kLongMessage =
      "e15ee74f4d4cbc547d3d5950f99970ea8fc4a5573de080a720cc7d60f2ca2b10";
};

std::string Hex(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < count; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

std::string Hex(const std::string& bytes) {
  return Hex(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

template <typename Digest>
std::string FinalHex(Digest& digest) {
  std::array<std::uint8_t, Digest::kDigestSize> result{};
  digest.Final(result.data());
  return Hex(result.data(), result.size());
}

template <typename Digest>
void UpdateWith(Digest& digest, const std::string& bytes) {
  digest.Update(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// Every byte of the object, gaps included, as the wipe must leave it.
template <typename Digest>
std::vector<std::uint8_t> FieldBytes(const Digest& digest) {
  const auto& fields = digest.RawFields();
  std::vector<std::uint8_t> bytes(sizeof fields);
  std::memcpy(bytes.data(), &fields, sizeof fields);
  return bytes;
}

template <typename Digest>
class DigestTest : public ::testing::Test {
 protected:
  using Traits = DigestTraits<Digest>;
};

using Digests = ::testing::Types<TFastRMD160, TFastSHA256>;
TYPED_TEST_SUITE(DigestTest, Digests);

TYPED_TEST(DigestTest, HashStringGivesThePublishedDigestAgainAndAgain) {
  TypeParam digest;
  for (const KnownAnswer& answer : KnownAnswers()) {
    SCOPED_TRACE(answer.name);
    std::string result = "whatever the caller held before";
    digest.HashString(answer.message, result);
    ASSERT_EQ(result.size(), TypeParam::kDigestSize);
    EXPECT_EQ(Hex(result), TestFixture::Traits::Expected(answer));
    digest.HashString(answer.message, result);
    EXPECT_EQ(Hex(result), TestFixture::Traits::Expected(answer));
  }
}

TYPED_TEST(DigestTest, UpdatesOfAnySizeGiveTheSameDigestAsOne) {
  for (const std::size_t chunk : {1, 3, 55, 63, 64, 65, 130, 4096}) {
    for (const KnownAnswer& answer : KnownAnswers()) {
      SCOPED_TRACE(std::string(answer.name) + " in chunks of " + std::to_string(chunk));
      TypeParam digest;
      for (std::size_t at = 0; at < answer.message.size(); at += chunk) {
        UpdateWith(digest, answer.message.substr(at, chunk));
      }
      EXPECT_EQ(FinalHex(digest), TestFixture::Traits::Expected(answer));
    }
  }
}

TYPED_TEST(DigestTest, MessageSplitAtEveryPositionGivesTheSameDigest) {
  const KnownAnswer& answer = Answer("Pattern200");
  for (std::size_t split = 0; split <= answer.message.size(); ++split) {
    SCOPED_TRACE("split at " + std::to_string(split));
    TypeParam digest;
    UpdateWith(digest, answer.message.substr(0, split));
    UpdateWith(digest, answer.message.substr(split));
    EXPECT_EQ(FinalHex(digest), TestFixture::Traits::Expected(answer));
  }
}

TYPED_TEST(DigestTest, FieldsFollowTheMessageAfterEachUpdate) {
  const std::string message = PatternBytes(200);
  TypeParam digest;
  std::size_t taken = 0;
  for (const std::size_t chunk : {1, 62, 1, 64, 65, 7}) {
    UpdateWith(digest, message.substr(taken, chunk));
    taken += chunk;
    SCOPED_TRACE("after " + std::to_string(taken) + " bytes");
    const auto& fields = digest.RawFields();
    const std::size_t waiting = taken % 64;
    EXPECT_EQ(fields.BufFill, static_cast<std::int32_t>(waiting));
    EXPECT_EQ(fields.BitCountHi, 0u);
    EXPECT_EQ(fields.BitCountLo, 8 * taken);
    EXPECT_EQ(std::string(fields.Buffer.begin(), fields.Buffer.begin() + waiting),
              message.substr(taken - waiting, waiting));
  }
}

TYPED_TEST(DigestTest, InitStartsAFreshMessageMidway) {
  for (const char* name : {"Abc", "Pattern65"}) {
    SCOPED_TRACE(name);
    TypeParam digest;
    UpdateWith(digest, PatternBytes(100));
    digest.Init();
    UpdateWith(digest, Answer(name).message);
    EXPECT_EQ(FinalHex(digest), TestFixture::Traits::Expected(Answer(name)));
  }
}

TYPED_TEST(DigestTest, FinalWipesEveryField) {
  const std::vector<std::uint8_t> wiped(sizeof(typename TypeParam::Fields),
                                        TestFixture::Traits::kWipeByte);
  for (const char* name : {"Empty", "Pattern55", "Pattern56", "Pattern200"}) {
    SCOPED_TRACE(name);
    TypeParam digest;
    UpdateWith(digest, Answer(name).message);
    FinalHex(digest);
    EXPECT_EQ(FieldBytes(digest), wiped);
    std::string result;
    digest.HashString(Answer(name).message, result);
    EXPECT_EQ(FieldBytes(digest), wiped);
  }
}

TYPED_TEST(DigestTest, LengthsOfZeroOrBelowTakeInNothing) {
  TypeParam digest;
  UpdateWith(digest, "ab");
  const std::vector<std::uint8_t> before = FieldBytes(digest);
  digest.Update("cdef", 0);
  digest.Update("cdef", -4);
  digest.Update(nullptr, 0);
  EXPECT_EQ(FieldBytes(digest), before);
}

// A wiped object must be initialised again; if it is not, its bytes still
// go into the buffer and leave the bit count alone.
TYPED_TEST(DigestTest, UpdateOnAWipedObjectStaysInsideTheBuffer) {
  TypeParam digest;
  FinalHex(digest);
  const std::uint64_t wipedCount =
      std::uint64_t{0x0101010101010101} * TestFixture::Traits::kWipeByte;
  const std::uint64_t expectedCount = wipedCount + 8 * 10;
  UpdateWith(digest, std::string(10, '\xAB'));
  EXPECT_EQ(digest.RawFields().BitCountHi, static_cast<std::uint32_t>(expectedCount >> 32));
  EXPECT_EQ(digest.RawFields().BitCountLo, static_cast<std::uint32_t>(expectedCount));
  std::string result;
  digest.HashString("abc", result);
  EXPECT_EQ(Hex(result), TestFixture::Traits::Expected(Answer("Abc")));
}

// 2^29 + 57 bytes: the bit count needs its high word, the low word is not
// zero, and the length goes into an extra block.
TYPED_TEST(DigestTest, MessageBeyondA32BitBitCountGivesTheStandardDigest) {
  constexpr std::size_t kChunk = 1 << 20;
  const std::string chunk = PatternBytes(kChunk);  // whole periods of the pattern
  TypeParam digest;
  for (int i = 0; i < 512; ++i) {
    UpdateWith(digest, chunk);
  }
  UpdateWith(digest, chunk.substr(0, 57));
  EXPECT_EQ(digest.RawFields().BitCountHi, 1u);
  EXPECT_EQ(digest.RawFields().BitCountLo, 8u * 57);
  EXPECT_EQ(FinalHex(digest), TestFixture::Traits::kLongMessage);
}

TEST(Sha256Buffer, EveryByteFromTheFillOnIsZero) {
  const std::string message = PatternBytes(300);
  TFastSHA256 digest;
  std::size_t taken = 0;
  for (const std::size_t chunk : {0, 5, 59, 1, 63, 64, 1, 107}) {
    UpdateWith(digest, message.substr(taken, chunk));
    taken += chunk;
    SCOPED_TRACE("after " + std::to_string(taken) + " bytes");
    const auto& fields = digest.RawFields();
    EXPECT_TRUE(std::all_of(fields.Buffer.begin() + fields.BufFill, fields.Buffer.end(),
                            [](std::uint8_t byte) { return byte == 0; }));
  }
}

}  // namespace
}  // namespace quintrelo
