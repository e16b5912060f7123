#include "documents/container/rup_file.h"

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "tools/cipher/low_secure.h"
#include "tools/digest/rmd160.h"
#include "tools/errors/errors.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"
#include "tools/text/hex.h"
#include "tools/text/strings.h"

namespace quintrelo {
namespace {

constexpr std::string_view kMagic = TRUPFile::Magic;
constexpr auto kMagicSize = static_cast<std::int32_t>(kMagic.size());
constexpr std::int32_t kDigestSize = 20;
constexpr std::int32_t kFirstLengthOffset = kMagicSize + kDigestSize;
constexpr std::int32_t kPayloadLengthSize = 4;

constexpr const char* kNoData = "Die Update-Informationen konnten nicht abgerufen werden.";
constexpr const char* kWrongFormat = "Falsches Dateiformat oder falsche Dateiversion";
constexpr const char* kPrematureEnd = "Dateiende wurde vorzeitig erreicht";
constexpr const char* kWrongPayloadLength = "Länge des Datenelements ist nicht korrekt";
// The run-time library's message when memory runs out.
constexpr const char* kOutOfMemory = "Out of memory";

[[noreturn]] void Fail(const char* message) {
  throw Exception(message);
}

void RequireSize(const std::string& data, std::int64_t size) {
  if (static_cast<std::int64_t>(data.size()) < size) {
    Fail(kPrematureEnd);
  }
}

// TEXT := the bytes behind the length byte at OFFSET (0-based), fewer where
// DATA ends; gives the offset after them.
std::int32_t ReadHeaderString(const std::string& data, std::int32_t offset, std::string& text) {
  const std::int32_t length = static_cast<std::uint8_t>(data[static_cast<std::size_t>(offset)]);
  text = SubStr(data, offset + 2, length);
  return offset + 1 + length;
}

// Tests the header field by field, hands out the stored digest and the
// header strings, and leaves the payload alone in DATA.
std::string TakeHeader(std::string& data, std::string& headerStr1, std::string& headerStr2) {
  if (data.empty()) {
    Fail(kNoData);
  }
  if (SubStr(data, 1, kMagicSize) != kMagic) {
    Fail(kWrongFormat);
  }
  std::string storedDigest = SubStr(data, kMagicSize + 1, kDigestSize);
  RequireSize(data, kFirstLengthOffset + 1);
  const std::int32_t secondLengthOffset = ReadHeaderString(data, kFirstLengthOffset, headerStr1);
  RequireSize(data, secondLengthOffset + 1);
  const std::int32_t payloadLengthOffset = ReadHeaderString(data, secondLengthOffset, headerStr2);
  RequireSize(data, payloadLengthOffset + kPayloadLengthSize);
  const std::int32_t payloadLength =
      Bytes4ToInt(SubStr(data, payloadLengthOffset + 1, kPayloadLengthSize));
  data.erase(0, static_cast<std::size_t>(payloadLengthOffset + kPayloadLengthSize));
  if (payloadLength < 0 || data.size() != static_cast<std::size_t>(payloadLength)) {
    Fail(kWrongPayloadLength);
  }
  return storedDigest;
}

// Deciphers no more than the decoder needs: a stream that its length field
// or first block header refuses, or that announces no text, is done with its
// head. A payload the cipher refuses goes on as it stands: the decoder or the
// digest finds the damage.
void Decipher(std::string& data) {
  TLowSecure cipher;
  std::string head = cipher.DecryptHead(data, TBaseLHA::HeadSize);
  TMemoryStream headStream(head);
  if (!TBaseLHA().AnnouncesText(headStream)) {
    data = std::move(head);
    return;
  }
  cipher.Decrypt(data);
}

void Decompress(std::string& data) {
  TMemoryStream packed(std::exchange(data, std::string()));
  TMemoryStream plain;
  TBaseLHA decoder;
  decoder.Decompress(packed, plain);
  data = plain.TakeContent();
}

bool DigestMatches(const std::string& storedDigest, const std::string& plainText,
                   const std::string& expectedDigest) {
  std::string digest;
  TFastRMD160().HashString(plainText, digest);
  return storedDigest == digest && (expectedDigest.empty() || storedDigest == expectedDigest);
}

}  // namespace

bool TRUPFile::IsRUP(std::string_view s) {
  return s.starts_with(kMagic);
}

bool TRUPFile::Unpack(std::string& data, std::string& errMsg) const {
  std::string headerStr1;
  std::string headerStr2;
  return Decode(data, errMsg, headerStr1, headerStr2, std::string());
}

bool TRUPFile::Decode(std::string& data, std::string& errMsg, std::string& headerStr1,
                      std::string& headerStr2, const std::string& expectedDigest) const {
  try {
    const std::string storedDigest = TakeHeader(data, headerStr1, headerStr2);
    Decipher(data);
    Decompress(data);
    return DigestMatches(storedDigest, data, expectedDigest);
  } catch (const Exception& e) {
    errMsg = e.Message();
  } catch (const std::bad_alloc&) {
    // A file can only claim so much (the decoder caps the text), but memory
    // may still run short; the alarm file is then unreadable, not fatal.
    errMsg = kOutOfMemory;
  }
  return false;
}

}  // namespace quintrelo
