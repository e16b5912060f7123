#pragma once

#include "tools/cipher/base_des.h"

namespace quintrelo {

// Table-driven DES in ECB mode: every buffer operation takes the key as it
// stands at that moment.
class TFastDES final : public TBaseDES {
 public:
  bool EncryptBuffer(std::uint8_t* buf, std::int32_t len) override;
  bool DecryptBuffer(std::uint8_t* buf, std::int32_t len) override;

 private:
  void MakeSubkeys();
  void EncryptBlock(std::uint8_t* block) const;
  void DecryptBlock(std::uint8_t* block) const;

  DesSubkeys EncKeys{};
  DesSubkeys DecKeys{};
};

}  // namespace quintrelo
