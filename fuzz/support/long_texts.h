#pragma once

#include <cstdint>
#include <string>

namespace quintrelo::fuzz {

// A compressed stream of a few kilobytes may announce up to 64 MiB, which
// under the sanitizers takes seconds to decode, digest and read into the
// alarm model, and would stop the run as a timeout. The fuzz targets keep
// the announced length of a compressed stream below this: as long as the
// longest input the targets are given, so that a container carries texts
// as long as the plain markup targets see. The decoder's speed on longer
// texts is the benchmarks' business.
constexpr std::int32_t kLongestFuzzedText = 1 << 20;

// The uncompressed length at the front of a compressed stream; bytes
// missing at its end count as zeros, as in the decoder.
std::int32_t AnnouncedLength(const std::string& stream);

// Whether the stream announces a length that the decoder would accept but
// the fuzz targets do not decode.
bool AnnouncesLongText(const std::string& stream);

// Cuts such a length to its low bits; other streams stay as they are.
void CutLongText(std::string& stream);

}  // namespace quintrelo::fuzz
