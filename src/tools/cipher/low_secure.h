#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "tools/cipher/base_secure.h"
#include "tools/cipher/fast_des.h"

namespace quintrelo {

// The cipher of the "RUP1.0" containers: the block fill, then DES in ECB
// mode under the container key.
class TLowSecure final : public TBaseSecure {
 public:
  TLowSecure();

  // An empty text gives false and stays empty.
  bool Encrypt(std::string& s) override;
  // Gives false for an empty text or one that is no whole number of blocks;
  // the fill is removed in either case. A wrong key or damaged text is not
  // noticed here.
  bool Decrypt(std::string& s) override;

  // The first COUNT bytes of what Decrypt makes of S, all of them when that
  // is shorter, for S below 2 GiB as every payload is. Of a long S only the
  // blocks these need and the last ones, which hold the fill, are
  // deciphered; S stays as it is.
  std::string DecryptHead(const std::string& s, std::size_t count);

 private:
  std::unique_ptr<TFastDES> Des;
};

}  // namespace quintrelo
