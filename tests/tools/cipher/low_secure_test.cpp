#include "tools/cipher/low_secure.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tools/cipher/block_fill.h"
#include "tools/text/hex.h"

namespace quintrelo {
namespace {

using namespace std::string_literals;

constexpr std::string_view kDefaultContainerKey = "7E3BA152C9046FD8";

struct ContainerVector {
  std::string plain;
  const char* cipher;
};

// Made offline: the text with its fill (zeros, then the fill count) built by
// hand in the shell and enciphered with
//   openssl enc -des-ecb -nopad -K 7E3BA152C9046FD8 -provider legacy -provider default
const ContainerVector kDefaultKeyVectors[] = {
    {"A", "024C8C63939A130D540F07475A67E8C8"},
    {"\x00\xFF\xE4\xF6\xFC\x10"s, "CE22C095661631AC2CA7B76B7A3E397C"},
    {"RUP1.0!", "3346A96490ADF68DC1F44372A37B286E"},
    {"<ALARM/>", "B9DC1EBCAC0964557A6B53FD494343E2"},
    {"<VERSION>", "BA952E712EBCCF6B195F2A0EF2A3D91D"},
    {"<MANDANT><BEZ>", "0686A2AE35D31E4FC0BFF5B1E5836F0B"},
    {"<TAGE>30</TAGE>", "43A828CF24EBDAB434FFADE5B0522A26"},
    {"<ALARM><VERSION>", "F94F57A09470A22B874B3352E4B86AF97A6B53FD494343E2"},
    {"<KONTO><BEZ>4711", "0C4E0FE96566C344F868F18C104E47937A6B53FD494343E2"},
};

TEST(LowSecure, MatchesOpensslUnderTheDefaultContainerKey) {
  if (std::string_view(ALARM_CONTAINER_KEY) != kDefaultContainerKey) {
    GTEST_SKIP() << "the vectors were made for the default ALARM_CONTAINER_KEY";
  }
  for (const ContainerVector& v : kDefaultKeyVectors) {
    TLowSecure cipher;
    std::string text = v.plain;
    EXPECT_TRUE(cipher.Encrypt(text)) << v.cipher;
    EXPECT_EQ(StrToHex(text), v.cipher);

    std::string payload = HexToStr(v.cipher);
    EXPECT_TRUE(cipher.Decrypt(payload)) << v.cipher;
    EXPECT_EQ(payload, v.plain);
  }
}

TEST(LowSecure, RefusesEmptyTexts) {
  TLowSecure cipher;
  std::string text;
  EXPECT_FALSE(cipher.Encrypt(text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(cipher.Decrypt(text));
  EXPECT_EQ(text, "");
}

TEST(LowSecure, DecryptUndoesEncryptWhateverTheLastByte) {
  const std::size_t lengths[] = {1, 2, 7, 8, 9, 15, 16, 17, 24, 100};
  for (const std::size_t length : lengths) {
    for (int last = 0; last <= 16; ++last) {
      std::string text(length, 'q');
      text.back() = static_cast<char>(last);
      TLowSecure cipher;
      std::string roundTrip = text;
      ASSERT_TRUE(cipher.Encrypt(roundTrip));
      std::string filled = text;
      AddPadding(filled);
      EXPECT_NE(roundTrip, filled) << "left in clear";
      EXPECT_TRUE(cipher.Decrypt(roundTrip));
      EXPECT_EQ(roundTrip, text) << length << " ending in " << last;
    }
  }
}

// A payload that is no whole number of blocks stays enciphered, but the fill
// rule still cuts it by its last byte.
TEST(LowSecure, DecryptOfAPartialBlockFailsButStillCuts) {
  struct Case {
    std::string payload;
    std::string expected;
  };
  const Case cases[] = {
      {"ABCDEFGHIJK\x04"s, "ABCDEFGH"},
      {"ABCDEFGHIJK\x00"s, "ABCD"},
      {"ABCDEFGHIJK\x0C"s, ""},
      {"ABCDEFGHIJK\x10"s, ""},
      {"ABCDEFGHIJK\x11"s, "ABCDEFGHIJK\x11"s},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
  };
  for (const Case& c : cases) {
    TLowSecure cipher;
    std::string payload = c.payload;
    EXPECT_FALSE(cipher.Decrypt(payload)) << c.payload;
    EXPECT_EQ(payload, c.expected) << c.payload;
  }
}

// Payloads of every kind the reader meets: enciphered texts, whose fill is
// 1 to 16 bytes, and texts that are no whole number of blocks or whose last
// byte, deciphered, is no fill; the plain ones end in every fill count.
std::vector<std::string> PayloadsOfEveryKind() {
  std::vector<std::string> payloads = {""};
  for (const std::size_t length : {1, 7, 8, 9, 15, 16, 17, 23, 40, 41, 47, 48, 49, 100, 1000}) {
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
      text[i] = static_cast<char>(i * 37 + 11);
    }
    text.back() = static_cast<char>(length % 17);
    payloads.push_back(text);
    TLowSecure().Encrypt(text);
    payloads.push_back(text);
  }
  return payloads;
}

// The head alone is the head of the whole: at every count and length, a
// head or tail taken one block short or long shows here.
TEST(LowSecure, DecryptHeadIsTheHeadOfWhatDecryptMakes) {
  for (const std::string& payload : PayloadsOfEveryKind()) {
    std::string whole = payload;
    TLowSecure().Decrypt(whole);
    for (const std::size_t count : {0, 1, 4, 8, 9, 16, 24, 25, 32, 64, 2048}) {
      EXPECT_EQ(TLowSecure().DecryptHead(payload, count), whole.substr(0, count))
          << payload.size() << " bytes, head of " << count;
    }
  }
}

}  // namespace
}  // namespace quintrelo
