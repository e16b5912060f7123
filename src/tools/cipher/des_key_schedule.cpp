#include "tools/cipher/des_key_schedule.h"

namespace quintrelo {
namespace {

// FIPS 46, permuted choice 1: the key bits that form C0 (first 28) and D0.
// clang-format off
constexpr std::array<std::uint8_t, 56> kPermutedChoice1{
    57, 49, 41, 33, 25, 17,  9,
     1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,
    19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,
     7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,
    21, 13,  5, 28, 20, 12,  4};
// clang-format on

// FIPS 46, permuted choice 2: the bits of CnDn that form Kn.
// clang-format off
constexpr std::array<std::uint8_t, 48> kPermutedChoice2{
    14, 17, 11, 24,  1,  5,
     3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8,
    16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,
    30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53,
    46, 42, 50, 36, 29, 32};
// clang-format on

// FIPS 46: left shifts of C and D before each of the sixteen subkeys.
constexpr std::array<std::uint8_t, 16> kLeftShifts{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr int kHalfBits = 28;
constexpr std::uint32_t kHalfMask = (1u << kHalfBits) - 1;
constexpr int kSubkeyBits = 48;
constexpr int kGroupBits = 6;

// Bit i of the result is bit table[i] of the source; bits are numbered from 1
// at the most significant end, as in the standard.
template <std::size_t N>
std::uint64_t Permute(std::uint64_t source, int sourceBits,
                      const std::array<std::uint8_t, N>& table) {
  std::uint64_t result = 0;
  for (const std::uint8_t bit : table) {
    result = (result << 1) | ((source >> (sourceBits - bit)) & 1);
  }
  return result;
}

std::uint64_t KeyBits(const DesKey& key) {
  std::uint64_t bits = 0;
  for (const std::uint8_t byte : key) {
    bits = (bits << 8) | byte;
  }
  return bits;
}

std::uint32_t RotateHalf(std::uint32_t half, int count) {
  return ((half << count) | (half >> (kHalfBits - count))) & kHalfMask;
}

void PackSubkey(std::uint64_t subkey, std::uint32_t* words) {
  words[0] = 0;
  words[1] = 0;
  for (int group = 0; group < 8; ++group) {
    const auto bits =
        static_cast<std::uint32_t>(subkey >> (kSubkeyBits - kGroupBits * (group + 1))) & 0x3F;
    words[group % 2] |= bits << (24 - 8 * (group / 2));
  }
}

}  // namespace

void DesKeySchedule(const DesKey& key, DesDirection direction, DesSubkeys& subkeys) {
  const std::uint64_t cd = Permute(KeyBits(key), 64, kPermutedChoice1);
  auto c = static_cast<std::uint32_t>(cd >> kHalfBits);
  auto d = static_cast<std::uint32_t>(cd) & kHalfMask;
  for (int round = 0; round < 16; ++round) {
    c = RotateHalf(c, kLeftShifts[round]);
    d = RotateHalf(d, kLeftShifts[round]);
    const std::uint64_t subkey =
        Permute((std::uint64_t{c} << kHalfBits) | d, 2 * kHalfBits, kPermutedChoice2);
    const int slot = direction == DesDirection::Encipher ? round : 15 - round;
    PackSubkey(subkey, &subkeys[2 * slot]);
  }
}

}  // namespace quintrelo
