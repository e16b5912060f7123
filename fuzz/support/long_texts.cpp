/*
 * Reads and caps the uncompressed length that opens a compressed stream, so the fuzz targets never
 * decode texts of 1 MiB or more that the decoder would accept.
 */
#include "support/long_texts.h"

#include "tools/lha/base_lha.h"

namespace quintrelo::fuzz {

std::int32_t AnnouncedLength(const std::string& stream) {
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < 4 && i < stream.size(); ++i) {
    // Bytes are little-endian, the first one lowest.
    length |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(stream[i])) << (8 * i);
  }
  return static_cast<std::int32_t>(length);
}

bool AnnouncesLongText(const std::string& stream) {
  const std::int32_t length = AnnouncedLength(stream);
  return length >= kLongestFuzzedText && length <= TBaseLHA::MaxOrigSize;
}

void CutLongText(std::string& stream) {
  if (!AnnouncesLongText(stream)) {
    return;
  }
  // The mask keeps the low 20 bits: 0x00123456 becomes 0x00023456.
  const std::int32_t cut = AnnouncedLength(stream) & (kLongestFuzzedText - 1);
  for (std::size_t i = 0; i < 4; ++i) {
    stream[i] = static_cast<char>(cut >> (8 * i));
  }
}

}  // namespace quintrelo::fuzz
