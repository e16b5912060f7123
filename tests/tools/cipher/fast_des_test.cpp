/*
 * Checks TFastDES against published DES vectors, its handling of key parity bits, of key indexes
 * outside 0 to 7 and of lengths that are not whole 8-byte blocks, and checks the subkey layout of
 * DesKeySchedule. Each case builds a fresh cipher, sets eight key bytes from hex text and
 * enciphers a std::string in place through the byte-pointer and length helpers. Results are
 * compared as upper-case StrToHex text.
 */
#include "tools/cipher/fast_des.h"

#include <gtest/gtest.h>

#include "tools/cipher/des_key_schedule.h"
#include "tools/text/hex.h"

namespace quintrelo {
namespace {

// Points into the string's own storage, so the cipher changes the buffer in place.
std::uint8_t* Bytes(std::string& s) {
  return reinterpret_cast<std::uint8_t*>(s.data());
}
std::int32_t Length(const std::string& s) {
  return static_cast<std::int32_t>(s.size());
}

// KEYHEX must hold 16 hex digits; HexToStr turns them into the 8 bytes that SetKeyByte takes at
// indexes 0 to 7.
void SetKey(TBaseDES& des, const std::string& keyHex) {
  const std::string key = HexToStr(keyHex);
  for (std::int32_t i = 0; i < 8; ++i) {
    des.SetKeyByte(i, static_cast<std::uint8_t>(key[static_cast<std::size_t>(i)]));
  }
}

// All three fields are hex text, and PLAIN and CIPHER cover the same whole number of 8-byte
// blocks.
struct KnownAnswer {
  const char* key;
  const char* plain;
  const char* cipher;
};

// Published DES examples, each also reproduced with
// openssl enc -des-ecb -nopad -K <key> -provider legacy -provider default.
const KnownAnswer kKnownAnswers[] = {
    // FIPS 81, Appendix B, ECB mode: "Now is the time for all " in three blocks.
    {"0123456789ABCDEF", "4E6F77206973207468652074696D6520666F7220616C6C20",
     "3FA40E8A984D48156A271787AB8883F9893D51EC4B563B53"},
    // NBS SP 500-20: variable plaintext, variable key, permutation and
    // substitution table tests.
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
    {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
    {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    {"4001010101010101", "0000000000000000", "0EEC1487DD8C26D5"},
    {"1046913489980131", "0000000000000000", "88D55E54F54C97B4"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "7A389D10354BD271"},
    {"1C587F1C13924FEF", "305532286D6F295A", "63FAC0D034D9F793"},
    // J. Orlin Grabbe, "The DES Algorithm Illustrated", worked example.
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    // The all-zero key, which a new object starts with.
    {"0000000000000000", "0000000000000000", "8CA64DE9C1B123A7"},
};

TEST(FastDes, ReproducesKnownAnswersBothWays) {
  for (const KnownAnswer& v : kKnownAnswers) {
    TFastDES des;
    SetKey(des, v.key);
    std::string buffer = HexToStr(v.plain);
    EXPECT_TRUE(des.EncryptBuffer(Bytes(buffer), Length(buffer))) << v.key;
    EXPECT_EQ(StrToHex(buffer), v.cipher) << v.key;
    // Deciphering with the same object must restore the plain text, so one key serves both
    // directions.
    EXPECT_TRUE(des.DecryptBuffer(Bytes(buffer), Length(buffer))) << v.key;
    EXPECT_EQ(StrToHex(buffer), v.plain) << v.key;
  }
}

TEST(FastDes, IgnoresTheParityBitOfEveryKeyByte) {
  for (const KnownAnswer& v : kKnownAnswers) {
    for (std::size_t index = 0; index < 8; ++index) {
      std::string key = HexToStr(v.key);
      // Flipping bit 0 of a key byte changes only its DES parity bit, which the key schedule
      // drops, so every vector must come out unchanged.
      key[index] = static_cast<char>(key[index] ^ 1);
      TFastDES des;
      SetKey(des, StrToHex(key));
      std::string buffer = HexToStr(v.plain);
      des.EncryptBuffer(Bytes(buffer), Length(buffer));
      EXPECT_EQ(StrToHex(buffer), v.cipher) << StrToHex(key);
      des.DecryptBuffer(Bytes(buffer), Length(buffer));
      EXPECT_EQ(StrToHex(buffer), v.plain) << StrToHex(key);
    }
  }
}

TEST(FastDes, StartsWithTheZeroKeyAndIgnoresKeyIndexesOutsideIt) {
  TFastDES des;
  // Indexes -1 and 8 lie just outside the key; if either one reached it, the zero-key answer below
  // would not appear.
  des.SetKeyByte(-1, 0xFF);
  des.SetKeyByte(8, 0xFF);
  std::string buffer(8, '\0');
  ASSERT_TRUE(des.EncryptBuffer(Bytes(buffer), Length(buffer)));
  EXPECT_EQ(StrToHex(buffer), "8CA64DE9C1B123A7");
}

TEST(FastDes, TakesAChangedKeyAtTheNextOperation) {
  TFastDES des;
  SetKey(des, "133457799BBCDFF1");
  std::string buffer = HexToStr("0123456789ABCDEF");
  des.EncryptBuffer(Bytes(buffer), Length(buffer));
  EXPECT_EQ(StrToHex(buffer), "85E813540F0AB405");

  // A new key set on the same object after an operation must be used by the next encipher and
  // decipher.
  SetKey(des, "7CA110454A1A6E57");
  buffer = HexToStr("01A1D6D039776742");
  des.EncryptBuffer(Bytes(buffer), Length(buffer));
  EXPECT_EQ(StrToHex(buffer), "690F5B0D9A26939B");
  des.DecryptBuffer(Bytes(buffer), Length(buffer));
  EXPECT_EQ(StrToHex(buffer), "01A1D6D039776742");
}

// Only whole blocks are processed, and nothing beyond LEN is touched.
TEST(FastDes, RefusesLengthsThatAreNoWholeBlocks) {
  struct Case {
    std::int32_t len;
    bool ok;
    const char* expected;
  };
  const std::string plain = HexToStr("4E6F77206973207468652074696D6520666F7220616C6C20");
  // For a whole-block length only the first LEN bytes change: LEN 8 turns the first block into
  // 3FA40E8A984D4815, as in the full vector, and leaves the other 16 bytes plain. A refused length
  // leaves all 24 bytes as they were.
  const Case cases[] = {
      {0, true, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {8, true, "3FA40E8A984D481568652074696D6520666F7220616C6C20"},
      {16, true, "3FA40E8A984D48156A271787AB8883F9666F7220616C6C20"},
      {1, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {7, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {9, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {12, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {23, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
      {-8, false, "4E6F77206973207468652074696D6520666F7220616C6C20"},
  };
  for (const Case& c : cases) {
    TFastDES des;
    SetKey(des, "0123456789ABCDEF");
    std::string buffer = plain;
    EXPECT_EQ(des.EncryptBuffer(Bytes(buffer), c.len), c.ok) << c.len;
    EXPECT_EQ(StrToHex(buffer), c.expected) << c.len;

    // Deciphering the expected bytes must give back the plain text in every case: an accepted
    // length undoes the enciphered prefix, and a refused length leaves the untouched plain text
    // alone.
    std::string enciphered = HexToStr(c.expected);
    EXPECT_EQ(des.DecryptBuffer(Bytes(enciphered), c.len), c.ok) << c.len;
    EXPECT_EQ(enciphered, plain) << c.len;
  }
}

// The subkeys of the worked example (key 133457799BBCDFF1), written there as
// eight 6-bit groups; packed B1 B3 B5 B7 | B2 B4 B6 B8, one group per byte.
TEST(DesKeySchedule, PacksTheSubkeysOfTheWorkedExample) {
  const DesKey key{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
  // K1  = 000110 110000 001011 101111 111111 000111 000001 110010
  const std::uint32_t k1[2] = {0x060B3F01, 0x302F0732};
  // K2  = 011110 011010 111011 011001 110110 111100 100111 100101
  const std::uint32_t k2[2] = {0x1E3B3627, 0x1A193C25};
  // K16 = 110010 110011 110110 001011 000011 100001 011111 110101
  const std::uint32_t k16[2] = {0x3236031F, 0x330B2135};

  // Each round takes two words, so round N sits at indexes 2N-2 and 2N-1; for example, K1's groups
  // 06 30 0B 2F 3F 07 01 32 pack into 0x060B3F01 and 0x302F0732.
  DesSubkeys forward{};
  DesKeySchedule(key, DesDirection::Encipher, forward);
  EXPECT_EQ(forward[0], k1[0]);
  EXPECT_EQ(forward[1], k1[1]);
  EXPECT_EQ(forward[2], k2[0]);
  EXPECT_EQ(forward[3], k2[1]);
  EXPECT_EQ(forward[30], k16[0]);
  EXPECT_EQ(forward[31], k16[1]);

  DesSubkeys backward{};
  // Deciphering reverses the order of the rounds but keeps the word order within each pair, so K2
  // moves to indexes 28 and 29.
  DesKeySchedule(key, DesDirection::Decipher, backward);
  EXPECT_EQ(backward[0], k16[0]);
  EXPECT_EQ(backward[1], k16[1]);
  EXPECT_EQ(backward[28], k2[0]);
  EXPECT_EQ(backward[29], k2[1]);
  EXPECT_EQ(backward[30], k1[0]);
  EXPECT_EQ(backward[31], k1[1]);
}

}  // namespace
}  // namespace quintrelo
