#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/lha/base_lha.h"

namespace quintrelo {

// Reader of the "RUP1.0" container in which the banking application stores
// the alarm file: "RUP1.0", the RIPEMD-160 digest of the plain text, two
// header strings of up to 255 bytes behind a length byte each, the payload
// length as a signed 32-bit little-endian number, and the payload, which is
// the LHA-compressed text with the block fill, enciphered with DES-ECB under
// the container key. The system never writes containers.
class TRUPFile {
 public:
  static constexpr std::string_view Magic = "RUP1.0";
  // The longest plain text a container may hold: what the decoder produces.
  static constexpr std::int64_t MaxTextSize = TBaseLHA::MaxOrigSize;
  // The largest container a writer makes for a text of MaxTextSize bytes.
  // Its -lh5- stream: each symbol yields a text byte for at most 16 bits of
  // code (a literal), or three and more for at most 16 + 16 + 12 bits (a
  // match), so the codes take at most 2 bytes per text byte. A block header
  // (its size and three code-length sets, each length at its longest code)
  // takes at most 1079 bytes; 2 more bytes per text byte pay for one every
  // 540 symbols, where encoders fill blocks of thousands, and one more
  // header stands for a last short block; then one byte of fill bits.
  static constexpr std::int64_t MaxFileSize =
      (6 + 20 + 2 * (1 + 255) + 4)        // magic, digest, both header strings, length
      + (4 + 4 * MaxTextSize + 1079 + 1)  // the stream with its text length
      + 16;                               // the block fill

  // Whether S begins with "RUP1.0"; a shorter text never does.
  static bool IsRUP(std::string_view s);

  // Decode with header strings of its own, which are dropped, and no
  // expected digest.
  bool Unpack(std::string& data, std::string& errMsg) const;

  // Replaces DATA, a whole container, by its plain text. A damaged header or
  // payload gives false with the reason in ERRMSG; a plain text whose digest
  // differs from the stored one, or a stored digest that differs from a
  // non-empty EXPECTEDDIGEST, gives false alone and leaves ERRMSG as it was.
  // After false, DATA holds whatever stage of the unpacking was reached: a
  // payload whose stream is refused by its first bytes is left enciphered.
  bool Decode(std::string& data, std::string& errMsg, std::string& headerStr1,
              std::string& headerStr2, const std::string& expectedDigest) const;
};

}  // namespace quintrelo
