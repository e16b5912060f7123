#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/digest/block_digest.h"
#include "tools/digest/block_feed.h"

namespace quintrelo {

// RIPEMD-160: checks the payload of a "RUP1.0" container against the digest
// in its header. Raises nothing; every byte string has a digest.
class TFastRMD160 : public digest::BlockDigest<TFastRMD160, 20> {
 public:
  // The object's whole state, in this order.
  struct Fields {
    std::array<std::uint32_t, 5> State;
    std::int32_t BufFill;  // bytes waiting in Buffer, 0..63
    std::uint32_t BitCountHi;
    std::uint32_t BitCountLo;
    digest::Block Buffer;
  };

  // The Create of the digest: a new object is ready for a message.
  TFastRMD160();

  // Starts a new message; Buffer keeps what it holds.
  void Init();
  // Writes the 20 digest bytes and wipes every field with 0xFF bytes, so
  // nothing of the message stays behind; Init must run before the next one.
  void Final(std::uint8_t* digest);

  // The fields as they stand, to check what a finished digest leaves behind.
  const Fields& RawFields() const { return fields_; }

 private:
  friend class digest::BlockDigest<TFastRMD160, 20>;

  void Compress(const std::uint8_t* blocks, std::size_t count);

  Fields fields_{};
};

}  // namespace quintrelo
