#include "tools/digest/sha256.h"

#include <cstring>
#include <type_traits>

#include "tools/digest/byte_order.h"
#include "tools/digest/sha256_compress.h"

namespace quintrelo {

// The wipe in Final covers every byte of the object only if no gap lies
// between the fields.
static_assert(std::is_standard_layout_v<TFastSHA256::Fields>);
static_assert(offsetof(TFastSHA256::Fields, BitCountHi) == 32);
static_assert(offsetof(TFastSHA256::Fields, BitCountLo) == 36);
static_assert(offsetof(TFastSHA256::Fields, Buffer) == 40);
static_assert(offsetof(TFastSHA256::Fields, BufFill) == 104);
static_assert(sizeof(TFastSHA256::Fields) == 108);

namespace {

using digest::StoreBE32;

// Initial hash words of FIPS 180-4, section 5.3.3.
constexpr std::uint32_t kInitialState[8] = {0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                            0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};

}  // namespace

TFastSHA256::TFastSHA256() {
  Init();
}

void TFastSHA256::Init() {
  std::memcpy(fields_.State.data(), kInitialState, sizeof kInitialState);
  fields_.BitCountHi = 0;
  fields_.BitCountLo = 0;
  fields_.Buffer.fill(0);
  fields_.BufFill = 0;
}

void TFastSHA256::Compress(const std::uint8_t* blocks, std::size_t count) {
  digest::Sha256CompressBlocks(fields_.State.data(), blocks, count);
  fields_.Buffer.fill(0);
}

void TFastSHA256::Final(std::uint8_t* digest) {
  // Everything after the 0x80 byte is zero already.
  fields_.Buffer[static_cast<std::size_t>(fields_.BufFill)] = 0x80;
  if (fields_.BufFill >= 56) {
    Compress(fields_.Buffer.data(), 1);
  }
  StoreBE32(fields_.Buffer.data() + 56, fields_.BitCountHi);
  StoreBE32(fields_.Buffer.data() + 60, fields_.BitCountLo);
  Compress(fields_.Buffer.data(), 1);
  for (std::size_t i = 0; i < fields_.State.size(); ++i) {
    StoreBE32(digest + 4 * i, fields_.State[i]);
  }
  std::memset(&fields_, 0, sizeof fields_);
}

}  // namespace quintrelo
