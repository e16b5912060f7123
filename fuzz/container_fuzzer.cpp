// Any bytes as a "RUP1.0" container: the reader gives true only with the
// caller's message untouched, and false with one of its own messages or,
// for a digest that does not match, with none; Unpack agrees with Decode.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/container/rup_file.h"
#include "fuzz_check.h"
#include "support/long_texts.h"
#include "tools/cipher/low_secure.h"

namespace {

using namespace quintrelo;

const std::string kCallersMessage = "left as it was";

const std::array<std::string_view, 7> kMessages{
    "Die Update-Informationen konnten nicht abgerufen werden.",
    "Falsches Dateiformat oder falsche Dateiversion",
    "Dateiende wurde vorzeitig erreicht",
    "Länge des Datenelements ist nicht korrekt",
    "Error during decompression",
    "Out of memory",
    kCallersMessage,
};

bool IsReadersMessage(const std::string& message) {
  return std::find(kMessages.begin(), kMessages.end(), message) != kMessages.end();
}

// The payload behind a header of the container's layout, deciphered: the
// compressed stream that the reader would decode, or empty.
std::string DecipheredPayload(const std::string& container) {
  constexpr std::size_t kFirstLength = 26;
  if (container.size() <= kFirstLength) {
    return {};
  }
  const std::size_t secondLength = kFirstLength + 1 + static_cast<std::uint8_t>(container[26]);
  if (container.size() <= secondLength) {
    return {};
  }
  const std::size_t payload =
      secondLength + 1 + static_cast<std::uint8_t>(container[secondLength]) + 4;
  std::string stream = container.substr(std::min(payload, container.size()));
  TLowSecure().Decrypt(stream);
  return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string container(reinterpret_cast<const char*>(data), size);
  if (fuzz::AnnouncesLongText(DecipheredPayload(container))) {
    return 0;
  }
  const TRUPFile reader;
  std::string decoded = container;
  std::string errMsg = kCallersMessage;
  std::string headerStr1;
  std::string headerStr2;
  const bool ok = reader.Decode(decoded, errMsg, headerStr1, headerStr2, std::string());
  FUZZ_CHECK(IsReadersMessage(errMsg));
  FUZZ_CHECK(!ok || errMsg == kCallersMessage);

  std::string unpacked = container;
  std::string unpackMsg = kCallersMessage;
  FUZZ_CHECK(reader.Unpack(unpacked, unpackMsg) == ok);
  FUZZ_CHECK(unpacked == decoded && unpackMsg == errMsg);
  return 0;
}
