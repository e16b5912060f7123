#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// What both digests share: the 64-byte block, its fill and the bit count.
namespace quintrelo::digest {

inline constexpr std::size_t kBlockSize = 64;
using Block = std::array<std::uint8_t, kBlockSize>;

// The 64-bit message length in bits, kept as two words, grows modulo 2^64.
inline void AddLength(std::uint32_t& bitCountHi, std::uint32_t& bitCountLo,
                      std::uint64_t byteCount) {
  const std::uint64_t bits = ((std::uint64_t{bitCountHi} << 32 | bitCountLo) + (byteCount << 3));
  bitCountHi = static_cast<std::uint32_t>(bits >> 32);
  bitCountLo = static_cast<std::uint32_t>(bits);
}

// Appends LEN bytes to the waiting block. Whole blocks go to the compression
// straight from DATA when nothing waits, which gives the same state as
// appending byte by byte without copying megabytes through the buffer.
// `compressBlocks(const std::uint8_t* blocks, std::size_t count)` runs the
// compression over COUNT consecutive blocks.
template <typename CompressBlocks>
void FeedBlocks(Block& buffer, std::int32_t& bufFill, const std::uint8_t* data, std::size_t len,
                CompressBlocks compressBlocks) {
  if (len == 0) {
    return;
  }
  // A wiped object holds a fill of -1 until Init; the mask keeps every
  // index inside the block even then.
  std::size_t fill = static_cast<std::size_t>(bufFill) & (kBlockSize - 1);
  if (fill > 0) {
    const std::size_t take = std::min(len, kBlockSize - fill);
    std::memcpy(buffer.data() + fill, data, take);
    fill += take;
    data += take;
    len -= take;
    if (fill < kBlockSize) {
      bufFill = static_cast<std::int32_t>(fill);
      return;
    }
    compressBlocks(buffer.data(), 1);
  }
  const std::size_t wholeBlocks = len / kBlockSize;
  if (wholeBlocks > 0) {
    compressBlocks(data, wholeBlocks);
    data += wholeBlocks * kBlockSize;
    len -= wholeBlocks * kBlockSize;
  }
  std::memcpy(buffer.data(), data, len);
  bufFill = static_cast<std::int32_t>(len);
}

}  // namespace quintrelo::digest
