// Any bytes as a compressed payload: the decoder gives exactly the length
// that the stream announces (none for 0 or less) or raises its one message,
// and holds no buffers afterwards.
//
// Under the sanitizers the decoder makes some 15 MB a second, so a stream
// that announces megabytes would stop the run as a timeout and slow every
// run down; such lengths are cut to their low 18 bits, which still span
// many pieces and blocks. The decoder's speed is the benchmarks' business.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"

namespace {

constexpr std::int32_t kLongestDecode = 1 << 18;

std::int32_t AnnouncedLength(const std::string& payload) {
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < 4 && i < payload.size(); ++i) {
    length |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(payload[i])) << (8 * i);
  }
  return static_cast<std::int32_t>(length);
}

// Keeps the lengths above the decoder's limit, which it refuses at once.
void CutLongLength(std::string& payload) {
  const std::int32_t announced = AnnouncedLength(payload);
  if (announced >= kLongestDecode && announced <= quintrelo::TBaseLHA::MaxOrigSize) {
    const std::int32_t cut = announced & (kLongestDecode - 1);
    for (std::size_t i = 0; i < 4; ++i) {
      payload[i] = static_cast<char>(cut >> (8 * i));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string payload(reinterpret_cast<const char*>(data), size);
  CutLongLength(payload);
  quintrelo::TMemoryStream source(payload);
  quintrelo::TMemoryStream dest;
  quintrelo::TBaseLHA decoder;
  try {
    FUZZ_CHECK(decoder.Decompress(source, dest));
    const std::int32_t announced = AnnouncedLength(payload);
    FUZZ_CHECK(dest.Size() == (announced > 0 ? announced : 0));
  } catch (const quintrelo::Exception& error) {
    FUZZ_CHECK(error.Message() == "Error during decompression");
  }
  FUZZ_CHECK(!decoder.HoldsBuffers());
  return 0;
}
