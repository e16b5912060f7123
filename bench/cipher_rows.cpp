#include <cstdint>
#include <string>

#include "rows.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/timing.h"
#include "tools/cipher/fast_des.h"

namespace quintrelo::bench {
namespace {

constexpr std::size_t kBufferSize = 16 * 1024;
constexpr std::uint8_t kKey[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};

std::uint8_t* Bytes(std::string& s) {
  return reinterpret_cast<std::uint8_t*>(s.data());
}

TFastDES KeyedDes() {
  TFastDES des;
  for (std::int32_t i = 0; i < 8; ++i) {
    des.SetKeyByte(i, kKey[i]);
  }
  return des;
}

}  // namespace

// Both sides set the key up and decipher the same 16 KiB buffer in place,
// over and over; what the bytes hold does not change the work.
void CipherRows(OpenSsl& openssl) {
  TFastDES des = KeyedDes();
  const std::string plain = FillerBytes(kBufferSize);
  std::string buffer = plain;
  openssl.DesEcbEncrypt(kKey, Bytes(buffer), buffer.size());
  des.DecryptBuffer(Bytes(buffer), static_cast<std::int32_t>(buffer.size()));
  Require(buffer == plain, "our DES deciphers what OpenSSL enciphered");

  const PairTimes times =
      TimePair([&] { des.DecryptBuffer(Bytes(buffer), static_cast<std::int32_t>(buffer.size())); },
               [&] { openssl.DesEcbDecrypt(kKey, Bytes(buffer), buffer.size()); });
  Print(ThroughputRow("DES-ECB decipher, 16 KiB (OpenSSL des-ecb)", kBufferSize, times, 1.0));
}

}  // namespace quintrelo::bench
