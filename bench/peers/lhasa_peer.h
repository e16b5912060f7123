#pragma once

#include <cstdint>
#include <string>

namespace quintrelo::bench {

// lhasa's -lh5- decoder on a stream framed as our decoder reads it: the
// uncompressed length as 4 bytes little-endian, then the bit stream. Writes
// the text to OUT, which holds the length's bytes; gives the count written.
std::size_t LhasaDecode(const std::string& framedStream, std::uint8_t* out);

}  // namespace quintrelo::bench
