#pragma once

#include <cstdint>
#include <string>

namespace quintrelo::fuzz {

// Under the sanitizers the decoder makes some 15 MB a second, so a stream
// that announces megabytes would stop the run as a timeout and slow every
// other run down. The fuzz targets keep the announced length of a
// compressed stream below this, which still spans eight pieces; the
// decoder's speed on long texts is the benchmarks' business.
constexpr std::int32_t kLongestFuzzedText = 1 << 16;

// The uncompressed length at the front of a compressed stream; bytes
// missing at its end count as zeros, as in the decoder.
std::int32_t AnnouncedLength(const std::string& stream);

// Whether the stream announces a length that the decoder would accept but
// the fuzz targets do not decode.
bool AnnouncesLongText(const std::string& stream);

// Cuts such a length to its low bits; other streams stay as they are.
void CutLongText(std::string& stream);

}  // namespace quintrelo::fuzz
