/*
 * Times our RIPEMD-160 and SHA-256 against OpenSSL's one-shot digests over filler bytes of 16 KiB
 * and of 64 MiB. DigestRows wraps each OpenSSL call in a lambda. DigestRow, templated on our
 * digest type, compares the two outputs once, then times both sides and prints a throughput row
 * labelled with the size.
 */
#include <cstddef>
#include <string>

#include "rows.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/timing.h"
#include "tools/digest/rmd160.h"
#include "tools/digest/sha256.h"

namespace quintrelo::bench {
namespace {

constexpr std::size_t kKiB = 1024;
constexpr std::size_t kSmall = 16 * kKiB;
// 64 MiB, that is 67,108,864 bytes.
constexpr std::size_t kLarge = 64 * kKiB * kKiB;

std::string SizeName(std::size_t size) {
  // Whole units, truncated: 16384 gives "16 KiB", 67108864 gives "64 MiB", and 1536 gives "1 KiB".
  return size >= kKiB * kKiB ? std::to_string(size / kKiB / kKiB) + " MiB"
                             : std::to_string(size / kKiB) + " KiB";
}

// Our digest object's HashString against OpenSSL's one-shot digest of the
// same bytes; each side's result is checked against the other's first.
template <typename Digest, typename PeerDigest>
void DigestRow(const std::string& name, const std::string& peerName, const std::string& data,
               PeerDigest peerDigest) {
  // One digest object serves the check and every timed run.
  Digest digest;
  std::string ours;
  digest.HashString(data, ours);
  Require(ours == peerDigest(data), "our " + name + " equals OpenSSL's");
  const PairTimes times =
      TimePair([&] { digest.HashString(data, ours); }, [&] { peerDigest(data); });
  Print(ThroughputRow(name + ", " + SizeName(data.size()) + " (" + peerName + ")", data.size(),
                      times, 0.9));
}

}  // namespace

void DigestRows(OpenSsl& openssl) {
  const auto ripemd160 = [&](const std::string& data) {
    return openssl.Ripemd160(data.data(), data.size());
  };
  const auto sha256 = [&](const std::string& data) {
    return openssl.Sha256(data.data(), data.size());
  };
  for (const std::size_t size : {kSmall, kLarge}) {
    // Both digests at one size hash the same bytes.
    const std::string data = FillerBytes(size);
    DigestRow<TFastRMD160>("RIPEMD-160", "OpenSSL", data, ripemd160);
    DigestRow<TFastSHA256>("SHA-256", "OpenSSL, SHA extensions masked", data, sha256);
  }
}

}  // namespace quintrelo::bench
