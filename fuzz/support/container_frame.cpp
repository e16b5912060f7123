/*
 * Builds well-formed containers for the fuzz targets: a stream is decoded to learn its text, the
 * text is digested, and FramedContainer assembles the bytes the reader expects around the
 * enciphered stream.
 */
#include "support/container_frame.h"

#include <cstddef>

#include "tools/cipher/low_secure.h"
#include "tools/digest/rmd160.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"

namespace quintrelo::fuzz {

namespace {

std::string LittleEndian32(std::size_t value) {
  std::string bytes(4, '\0');
  for (std::size_t i = 0; i < 4; ++i) {
    // Lowest byte first: 0x12345678 becomes 78 56 34 12.
    bytes[i] = static_cast<char>(value >> (8 * i));
  }
  return bytes;
}

}  // namespace

bool DecodedText(const std::string& stream, std::string& text) {
  TMemoryStream source(stream);
  TMemoryStream dest;
  try {
    TBaseLHA().Decompress(source, dest);
  } catch (const Exception&) {
    return false;
  }
  text = dest.TakeContent();
  return true;
}

std::string TextDigest(const std::string& text) {
  std::string digest;
  TFastRMD160().HashString(text, digest);
  return digest;
}

std::string FramedContainer(const std::string& digest, std::string stream) {
  // The length written below is taken after enciphering, so it counts the bytes actually framed.
  TLowSecure().Encrypt(stream);
  return "RUP1.0" + digest + static_cast<char>(kFramedHeaderStr1.size()) + kFramedHeaderStr1 +
         static_cast<char>(kFramedHeaderStr2.size()) + kFramedHeaderStr2 +
         LittleEndian32(stream.size()) + stream;
}

}  // namespace quintrelo::fuzz
