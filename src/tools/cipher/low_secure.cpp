#include "tools/cipher/low_secure.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tools/cipher/block_fill.h"
#include "tools/cipher/container_key.h"
#include "tools/cipher/des_block.h"

namespace quintrelo {
namespace {

std::uint8_t* Bytes(std::string& s) {
  return reinterpret_cast<std::uint8_t*>(s.data());
}

// A text too long for the buffer operations' 32-bit count gets -1, which
// they refuse, rather than a count cut down to part of the text.
std::int32_t BufferLength(const std::string& s) {
  return std::in_range<std::int32_t>(s.size()) ? static_cast<std::int32_t>(s.size()) : -1;
}

}  // namespace

// The key goes in byte by byte, so that it is held whole nowhere else.
TLowSecure::TLowSecure() : Des(std::make_unique<TFastDES>()) {
  Des->SetKeyByte(0, container_key::kByte<0>);
  Des->SetKeyByte(1, container_key::kByte<1>);
  Des->SetKeyByte(2, container_key::kByte<2>);
  Des->SetKeyByte(3, container_key::kByte<3>);
  Des->SetKeyByte(4, container_key::kByte<4>);
  Des->SetKeyByte(5, container_key::kByte<5>);
  Des->SetKeyByte(6, container_key::kByte<6>);
  Des->SetKeyByte(7, container_key::kByte<7>);
}

bool TLowSecure::Encrypt(std::string& s) {
  if (s.empty()) {
    return false;
  }
  AddPadding(s);
  return Des->EncryptBuffer(Bytes(s), BufferLength(s));
}

bool TLowSecure::Decrypt(std::string& s) {
  if (s.empty()) {
    return false;
  }
  const bool deciphered = Des->DecryptBuffer(Bytes(s), BufferLength(s));
  RemovePadding(s);
  return deciphered;
}

// ECB deciphers block by block, so the blocks taken decipher as they do
// within S. The tail holds the longest fill and keeps S's length modulo the
// block size, which tells whether S is deciphered at all.
std::string TLowSecure::DecryptHead(const std::string& s, std::size_t count) {
  const std::size_t headSize = (count + kDesBlockSize - 1) / kDesBlockSize * kDesBlockSize;
  const std::size_t tailSize = kLongestFill + s.size() % kDesBlockSize;
  std::string part =
      s.size() <= headSize + tailSize ? s : s.substr(0, headSize) + s.substr(s.size() - tailSize);
  Decrypt(part);
  part.resize(std::min(part.size(), count));
  return part;
}

}  // namespace quintrelo
