#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/digest/block_digest.h"
#include "tools/digest/block_feed.h"

namespace quintrelo {

// SHA-256 of FIPS 180: fingerprints of the alarm state. Raises nothing; every
// byte string has a digest.
class TFastSHA256 : public digest::BlockDigest<TFastSHA256, 32> {
 public:
  // The object's whole state, in this order. Every byte of Buffer at and
  // after BufFill is zero.
  struct Fields {
    std::array<std::uint32_t, 8> State;
    std::uint32_t BitCountHi;
    std::uint32_t BitCountLo;
    digest::Block Buffer;
    std::int32_t BufFill;  // bytes waiting in Buffer, 0..63
  };

  // The Create of the digest: a new object is ready for a message.
  TFastSHA256();

  // Starts a new message with an all-zero buffer.
  void Init();
  // Writes the 32 digest bytes and sets every field to zero, so nothing of
  // the message stays behind; Init must run before the next one.
  void Final(std::uint8_t* digest);

  // The fields as they stand, to check the buffer rule and what a finished
  // digest leaves behind.
  const Fields& RawFields() const { return fields_; }

 private:
  friend class digest::BlockDigest<TFastSHA256, 32>;

  // Also zeroes Buffer, which keeps the rule on its bytes.
  void Compress(const std::uint8_t* blocks, std::size_t count);

  Fields fields_{};
};

}  // namespace quintrelo
