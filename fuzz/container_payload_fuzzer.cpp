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
#include "support/long_texts.h"
#include "tools/cipher/low_secure.h"
#include "tools/digest/rmd160.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"

namespace {

using namespace quintrelo;

const std::string kHeaderStr1 = "quintrelo";
const std::string kHeaderStr2 = "Alarm 1.0";
const std::string kCallersMessage = "left as it was";

// The decoder's text of STREAM; false when the decoder refuses it.
bool DecodedText(const std::string& stream, std::string& text) {
  TMemoryStream source(stream);
  TMemoryStream dest;
  try {
    TBaseLHA().Decompress(source, dest);
  } catch (const Exception&) {
    return false;
  }
  text = dest.TakeContent();
  return true;
}

std::string LittleEndian32(std::size_t value) {
  std::string bytes(4, '\0');
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[i] = static_cast<char>(value >> (8 * i));
  }
  return bytes;
}

// The writer's side: magic, digest, the two header strings behind their
// length bytes, the payload's length and the enciphered payload.
std::string Container(const std::string& digest, std::string payload) {
  TLowSecure().Encrypt(payload);
  return "RUP1.0" + digest + static_cast<char>(kHeaderStr1.size()) + kHeaderStr1 +
         static_cast<char>(kHeaderStr2.size()) + kHeaderStr2 + LittleEndian32(payload.size()) +
         payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string stream(reinterpret_cast<const char*>(data), size);
  fuzz::CutLongText(stream);
  std::string text;
  const bool decodable = DecodedText(stream, text);
  std::string digest;
  TFastRMD160().HashString(text, digest);

  std::string unpacked = Container(digest, stream);
  std::string errMsg = kCallersMessage;
  std::string headerStr1;
  std::string headerStr2;
  const bool ok = TRUPFile().Decode(unpacked, errMsg, headerStr1, headerStr2, digest);
  FUZZ_CHECK(headerStr1 == kHeaderStr1 && headerStr2 == kHeaderStr2);
  FUZZ_CHECK(ok == decodable);
  if (decodable) {
    FUZZ_CHECK(unpacked == text && errMsg == kCallersMessage);
  } else {
    FUZZ_CHECK(errMsg == "Error during decompression");
  }
  return 0;
}
