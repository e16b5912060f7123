/*
 * Shared bench helpers: reading input files, repeatable filler bytes, the length prefix of a
 * framed stream, and Require, which ends the process with status 1 when its condition is false.
 */
#include "support/inputs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quintrelo::bench {

std::string ReadInput(const std::string& directory, const std::string& name) {
  std::ifstream file(directory + "/" + name, std::ios::binary);
  Require(file.good(), "input " + directory + "/" + name + " is there (run ./bench.sh)");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string FillerBytes(std::size_t size) {
  std::string bytes(size, '\0');
  // An xorshift generator with a fixed seed, so every run gets the same bytes. Each byte is the
  // state's low 8 bits.
  std::uint32_t state = 2463534242u;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<char>(state);
  }
  return bytes;
}

std::int32_t StreamLength(const std::string& stream) {
  Require(stream.size() >= 4, "a framed stream holds its length");
  const auto byte = [&stream](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(stream[i]));
  };
  // The length is little-endian: the hex bytes 10 27 00 00 give 10000.
  return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

void Require(bool condition, const std::string& what) {
  if (!condition) {
    std::fprintf(stderr, "bench: expected that %s\n", what.c_str());
    std::exit(1);
  }
}

}  // namespace quintrelo::bench
