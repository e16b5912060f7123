#pragma once

#include <cstdint>

#include "tools/cipher/des_key_schedule.h"

namespace quintrelo {

// A block cipher over a buffer under an 8-byte key that starts all zero.
class TBaseDES {
 public:
  virtual ~TBaseDES() = default;

  // An index outside 0..7 is ignored: the key has eight bytes.
  void SetKeyByte(std::int32_t index, std::uint8_t value);

  // Both give false and leave BUF untouched when LEN is negative or not a
  // multiple of the block size.
  virtual bool EncryptBuffer(std::uint8_t* buf, std::int32_t len) = 0;
  virtual bool DecryptBuffer(std::uint8_t* buf, std::int32_t len) = 0;

 protected:
  DesKey Key{};
};

}  // namespace quintrelo
