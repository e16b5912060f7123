#pragma once

#include <array>
#include <cstdint>

namespace quintrelo {

// A 64-bit DES key, byte 0 holding its bits 1 to 8; the lowest bit of every
// byte is a parity bit that the cipher ignores.
using DesKey = std::array<std::uint8_t, 8>;

// The sixteen 48-bit subkeys, two words each. A subkey's 6-bit groups B1..B8
// sit one per byte, in the low six bits: the first word holds B1, B3, B5, B7
// and the second B2, B4, B6, B8, from the most significant byte down. This is
// the form in which the round function applies them with whole-byte masks.
using DesSubkeys = std::array<std::uint32_t, 32>;

// Encipher stores K1 first, Decipher K16 first.
enum class DesDirection { Encipher = 0, Decipher = 1 };

// The key schedule of FIPS 46 (PC-1, the left shifts, PC-2).
void DesKeySchedule(const DesKey& key, DesDirection direction, DesSubkeys& subkeys);

}  // namespace quintrelo
