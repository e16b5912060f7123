/*
 * Runs lhasa's -lh5- decoder over an in-memory stream. A Source cursor feeds the decoder through
 * ReadSource, and LhasaDecode pulls output until the framed length is reached or the decoder
 * stops.
 */
#include "peers/lhasa_peer.h"

extern "C" {
#include <lha_decoder.h>
}

#include <algorithm>
#include <cstring>

#include "support/inputs.h"

namespace quintrelo::bench {
namespace {

struct Source {
  const char* next;
  std::size_t left;
};

// lhasa pulls the bit stream through this callback.
std::size_t ReadSource(void* buf, std::size_t bufLen, void* userData) {
  auto* source = static_cast<Source*>(userData);
  const std::size_t n = std::min(bufLen, source->left);
  std::memcpy(buf, source->next, n);
  source->next += n;
  source->left -= n;
  return n;
}

}  // namespace

std::size_t LhasaDecode(const std::string& framedStream, std::uint8_t* out) {
  const auto length = static_cast<std::size_t>(StreamLength(framedStream));
  // Skips the 4-byte length prefix, so lhasa sees only the bit stream; the length has already been
  // read from that prefix.
  Source source{framedStream.data() + 4, framedStream.size() - 4};
  char method[] = "-lh5-";
  LHADecoder* decoder = lha_decoder_new(lha_decoder_for_name(method), ReadSource, &source, length);
  Require(decoder != nullptr, "lhasa has a -lh5- decoder");
  std::size_t filled = 0;
  while (filled < length) {
    const std::size_t n = lha_decoder_read(decoder, out + filled, length - filled);
    // A zero read ends the loop early, and the caller gets a count below the length.
    if (n == 0) {
      break;
    }
    filled += n;
  }
  lha_decoder_free(decoder);
  return filled;
}

}  // namespace quintrelo::bench
