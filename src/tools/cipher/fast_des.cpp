/*
 * Enciphers or deciphers a caller's buffer in place in ECB mode. Each buffer call first rebuilds
 * both subkey schedules from Key as it stands, then ForEachBlock passes every 8-byte block in turn
 * to the matching single-block cipher.
 */
#include "tools/cipher/fast_des.h"

#include "tools/cipher/des_block.h"

namespace quintrelo {
namespace {

// Runs BLOCK_OP over every block of the buffer, first to last (ECB).
template <typename BlockOp>
bool ForEachBlock(std::uint8_t* buf, std::int32_t len, BlockOp blockOp) {
  // A negative length or a partial last block is refused before any byte changes; a length of 0
  // passes and changes nothing.
  if (len < 0 || len % kDesBlockSize != 0) {
    return false;
  }
  for (std::uint8_t* block = buf; block != buf + len; block += kDesBlockSize) {
    blockOp(block);
  }
  return true;
}

}  // namespace

bool TFastDES::EncryptBuffer(std::uint8_t* buf, std::int32_t len) {
  MakeSubkeys();
  return ForEachBlock(buf, len, [this](std::uint8_t* block) { EncryptBlock(block); });
}

bool TFastDES::DecryptBuffer(std::uint8_t* buf, std::int32_t len) {
  MakeSubkeys();
  return ForEachBlock(buf, len, [this](std::uint8_t* block) { DecryptBlock(block); });
}

void TFastDES::MakeSubkeys() {
  DesKeySchedule(Key, DesDirection::Encipher, EncKeys);
  // The Decipher schedule holds the subkeys reversed, so one block function serves both
  // directions.
  DesKeySchedule(Key, DesDirection::Decipher, DecKeys);
}

void TFastDES::EncryptBlock(std::uint8_t* block) const {
  DesCipherBlock(block, EncKeys);
}

void TFastDES::DecryptBlock(std::uint8_t* block) const {
  DesCipherBlock(block, DecKeys);
}

}  // namespace quintrelo
