#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/digest/block_feed.h"

namespace quintrelo::digest {

// The message handling both digests share: taking in bytes and hashing a
// whole text. DIGEST (the class itself) provides Init, Final, Compress and
// a `fields_` member with State, BitCountHi, BitCountLo, Buffer and BufFill.
template <typename Digest, std::size_t DigestSize>
class BlockDigest {
 public:
  static constexpr std::size_t kDigestSize = DigestSize;

  // Takes in the next LEN bytes; a LEN of 0 or below takes in nothing.
  void Update(const void* data, std::int32_t len) {
    if (len > 0) {
      Absorb(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(len));
    }
  }

  // DIGEST := the raw bytes of the digest of S.
  void HashString(const std::string& s, std::string& digest) {
    Self().Init();
    Absorb(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    std::uint8_t result[kDigestSize];
    Self().Final(result);
    digest.assign(reinterpret_cast<const char*>(result), kDigestSize);
  }

 private:
  Digest& Self() { return static_cast<Digest&>(*this); }

  void Absorb(const std::uint8_t* data, std::size_t len) {
    auto& fields = Self().fields_;
    AddLength(fields.BitCountHi, fields.BitCountLo, len);
    FeedBlocks(
        fields.Buffer, fields.BufFill, data, len,
        [this](const std::uint8_t* blocks, std::size_t count) { Self().Compress(blocks, count); });
  }
};

}  // namespace quintrelo::digest
