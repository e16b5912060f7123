// Any bytes as a compressed stream: the decoder gives exactly the length
// that the stream announces (none for 0 or less) or raises its one message,
// and holds no buffers afterwards.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "support/long_texts.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string stream(reinterpret_cast<const char*>(data), size);
  quintrelo::fuzz::CutLongText(stream);
  const std::int32_t announced = quintrelo::fuzz::AnnouncedLength(stream);
  quintrelo::TMemoryStream source(stream);
  quintrelo::TMemoryStream dest;
  quintrelo::TBaseLHA decoder;
  try {
    FUZZ_CHECK(decoder.Decompress(source, dest));
    FUZZ_CHECK(dest.Size() == (announced > 0 ? announced : 0));
  } catch (const quintrelo::Exception& error) {
    FUZZ_CHECK(error.Message() == "Error during decompression");
  }
  FUZZ_CHECK(!decoder.HoldsBuffers());
  return 0;
}
