#pragma once

#include <cstdint>
#include <string>

namespace quintrelo::bench {

// The whole content of a file that bench/make_inputs.py made; a missing one
// ends the benchmark with a message.
std::string ReadInput(const std::string& directory, const std::string& name);

// Deterministic filler bytes for the digests and the cipher, whose speed
// does not depend on the content.
std::string FillerBytes(std::size_t size);

// The uncompressed length at the front of a framed -lh5- stream.
std::int32_t StreamLength(const std::string& stream);

// Stops the benchmark: a wrong result makes its figures meaningless.
void Require(bool condition, const std::string& what);

}  // namespace quintrelo::bench
