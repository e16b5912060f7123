#include "tools/cipher/des_block.h"

#include <array>
#include <bit>
#include <cstring>

namespace quintrelo {
namespace {

// FIPS 46, the selection functions S1..S8, each four rows of sixteen.
// clang-format off
constexpr std::uint8_t kSBoxes[8][64] = {
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}};
// clang-format on

// FIPS 46, the permutation P of the cipher function's output.
// clang-format off
constexpr std::array<std::uint8_t, 32> kPermutationP{
    16,  7, 20, 21,
    29, 12, 28, 17,
     1, 15, 23, 26,
     5, 18, 31, 10,
     2,  8, 24, 14,
    32, 27,  3,  9,
    19, 13, 30,  6,
    22, 11,  4, 25};
// clang-format on

// The halves are kept rotated left by one bit while the rounds run: then
// every 6-bit group of the expansion E lies in the low six bits of a byte,
// either of the half itself (B2, B4, B6, B8) or of the half rotated right by
// four (B1, B3, B5, B7), and E costs no work at all.
using SpTable = std::array<std::uint32_t, 64>;

constexpr std::uint32_t PermuteP(std::uint32_t value) {
  std::uint32_t result = 0;
  for (const std::uint8_t bit : kPermutationP) {
    result = (result << 1) | ((value >> (32 - bit)) & 1);
  }
  return result;
}

// Each S-box merged with P: the table gives the box's contribution to the
// cipher function's output, already in the halves' rotated form. The index
// is the 6-bit group; its outer bits choose the row, its inner four the column.
constexpr std::array<SpTable, 8> MakeSpTables() {
  std::array<SpTable, 8> tables{};
  for (int box = 0; box < 8; ++box) {
    for (std::uint32_t group = 0; group < 64; ++group) {
      const std::uint32_t row = ((group >> 4) & 2) | (group & 1);
      const std::uint32_t column = (group >> 1) & 0xF;
      const std::uint32_t output = std::uint32_t{kSBoxes[box][row * 16 + column]} << (28 - 4 * box);
      tables[box][group] = std::rotl(PermuteP(output), 1);
    }
  }
  return tables;
}

constexpr std::array<SpTable, 8> kSp = MakeSpTables();

// Exchanges the bits selected by MASK in B with those MASK << SHIFT in A.
inline void ExchangeBits(std::uint32_t& a, std::uint32_t& b, int shift, std::uint32_t mask) {
  const std::uint32_t t = ((a >> shift) ^ b) & mask;
  b ^= t;
  a ^= t << shift;
}

// The initial permutation IP as five exchanges of masked bit groups,
// leaving both halves in the rotated form of the rounds.
inline void InitialPermutation(std::uint32_t& left, std::uint32_t& right) {
  ExchangeBits(left, right, 4, 0x0F0F0F0F);
  ExchangeBits(left, right, 16, 0x0000FFFF);
  ExchangeBits(right, left, 2, 0x33333333);
  ExchangeBits(right, left, 8, 0x00FF00FF);
  right = std::rotl(right, 1);
  ExchangeBits(left, right, 0, 0xAAAAAAAA);
  left = std::rotl(left, 1);
}

// IP inverse: every exchange undoes itself, so the steps of IP run backwards.
inline void FinalPermutation(std::uint32_t& left, std::uint32_t& right) {
  left = std::rotr(left, 1);
  ExchangeBits(left, right, 0, 0xAAAAAAAA);
  right = std::rotr(right, 1);
  ExchangeBits(right, left, 8, 0x00FF00FF);
  ExchangeBits(right, left, 2, 0x33333333);
  ExchangeBits(left, right, 16, 0x0000FFFF);
  ExchangeBits(left, right, 4, 0x0F0F0F0F);
}

// The cipher function f of FIPS 46 on a rotated half: eight look-ups by OR.
inline std::uint32_t CipherFunction(std::uint32_t half, const std::uint32_t* subkey) {
  const std::uint32_t odd = std::rotr(half, 4) ^ subkey[0];
  const std::uint32_t even = half ^ subkey[1];
  return kSp[0][(odd >> 24) & 0x3F] | kSp[2][(odd >> 16) & 0x3F] | kSp[4][(odd >> 8) & 0x3F] |
         kSp[6][odd & 0x3F] | kSp[1][(even >> 24) & 0x3F] | kSp[3][(even >> 16) & 0x3F] |
         kSp[5][(even >> 8) & 0x3F] | kSp[7][even & 0x3F];
}

inline std::uint32_t LoadBigEndian(const std::uint8_t* bytes) {
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  return std::endian::native == std::endian::little ? SwapBytes(word) : word;
}

inline void StoreBigEndian(std::uint32_t word, std::uint8_t* bytes) {
  if (std::endian::native == std::endian::little) {
    word = SwapBytes(word);
  }
  std::memcpy(bytes, &word, sizeof word);
}

}  // namespace

void DesCipherBlock(std::uint8_t* block, const DesSubkeys& subkeys) {
  std::uint32_t left = LoadBigEndian(block);
  std::uint32_t right = LoadBigEndian(block + 4);
  InitialPermutation(left, right);
  // Two rounds per pass, so the halves change roles without being swapped.
  for (std::size_t round = 0; round < 16; round += 2) {
    left ^= CipherFunction(right, &subkeys[2 * round]);
    right ^= CipherFunction(left, &subkeys[2 * round + 2]);
  }
  // The output block is R16 L16.
  FinalPermutation(right, left);
  StoreBigEndian(right, block);
  StoreBigEndian(left, block + 4);
}

}  // namespace quintrelo
