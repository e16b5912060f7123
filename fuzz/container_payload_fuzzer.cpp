// Any bytes as the compressed stream inside a well-formed "RUP1.0"
// container: enciphered with the container key, under the digest of what
// the decoder makes of them. The reader must hand out both header strings
// and give exactly the decoder's text, with a matching digest, or fail with
// the decoder's message.

#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/container/rup_file.h"
#include "fuzz_check.h"
#include "support/container_frame.h"
#include "support/long_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintrelo;
  std::string stream(reinterpret_cast<const char*>(data), size);
  fuzz::CutLongText(stream);
  std::string text;
  const bool decodable = fuzz::DecodedText(stream, text);
  const std::string digest = fuzz::TextDigest(text);

  std::string unpacked = fuzz::FramedContainer(digest, stream);
  const std::string callersMessage = "left as it was";
  std::string errMsg = callersMessage;
  std::string headerStr1;
  std::string headerStr2;
  const bool ok = TRUPFile().Decode(unpacked, errMsg, headerStr1, headerStr2, digest);
  FUZZ_CHECK(headerStr1 == fuzz::kFramedHeaderStr1 && headerStr2 == fuzz::kFramedHeaderStr2);
  FUZZ_CHECK(ok == decodable);
  if (decodable) {
    FUZZ_CHECK(unpacked == text && errMsg == callersMessage);
  } else {
    FUZZ_CHECK(errMsg == "Error during decompression");
  }
  return 0;
}
