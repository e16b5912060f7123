#pragma once

#include <cstdint>

#include "tools/cipher/des_key_schedule.h"

namespace quintrelo {

inline constexpr int kDesBlockSize = 8;

// Reverses the four bytes of a word: the halves of a block are big-endian.
inline std::uint32_t SwapBytes(std::uint32_t word) {
  return __builtin_bswap32(word);
}

// FIPS 46 on one 8-byte block in place, byte 0 the most significant; the
// subkeys are applied in the order in which they are stored, so the same
// function deciphers with the reversed schedule.
void DesCipherBlock(std::uint8_t* block, const DesSubkeys& subkeys);

}  // namespace quintrelo
