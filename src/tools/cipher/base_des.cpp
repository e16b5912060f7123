/*
 * Sets single bytes of the cipher key and ignores any index outside the key.
 */
#include "tools/cipher/base_des.h"

namespace quintrelo {

void TBaseDES::SetKeyByte(std::int32_t index, std::uint8_t value) {
  if (index >= 0 && static_cast<std::size_t>(index) < Key.size()) {
    Key[static_cast<std::size_t>(index)] = value;
  }
}

}  // namespace quintrelo
