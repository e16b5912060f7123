#pragma once

#include <string>

namespace quintrelo {

// Reader of the "RUP1.0" container in which the banking application stores
// the alarm file: "RUP1.0", the RIPEMD-160 digest of the plain text, two
// header strings of up to 255 bytes behind a length byte each, the payload
// length as a signed 32-bit little-endian number, and the payload, which is
// the LHA-compressed text with the block fill, enciphered with DES-ECB under
// the container key. The system never writes containers.
class TRUPFile {
 public:
  // Whether S begins with "RUP1.0"; a shorter text never does.
  static bool IsRUP(const std::string& s);

  // Decode with header strings of its own, which are dropped, and no
  // expected digest.
  bool Unpack(std::string& data, std::string& errMsg) const;

  // Replaces DATA, a whole container, by its plain text. A damaged header or
  // payload gives false with the reason in ERRMSG; a plain text whose digest
  // differs from the stored one, or a stored digest that differs from a
  // non-empty EXPECTEDDIGEST, gives false alone and leaves ERRMSG as it was.
  // After false, DATA holds whatever stage of the unpacking was reached.
  bool Decode(std::string& data, std::string& errMsg, std::string& headerStr1,
              std::string& headerStr2, const std::string& expectedDigest) const;
};

}  // namespace quintrelo
