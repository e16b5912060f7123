#pragma once

#include <cstddef>
#include <cstdint>

namespace quintrelo::digest {

// The SHA-256 compression function of FIPS 180-4 over COUNT consecutive
// 64-byte blocks, each taken into the eight hash words of STATE in turn.
// Every message schedule is overwritten with zeros before it returns.
void Sha256CompressBlocks(std::uint32_t* state, const std::uint8_t* blocks, std::size_t count);

}  // namespace quintrelo::digest
