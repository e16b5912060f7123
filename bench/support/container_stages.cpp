/*
 * Repeats the load of a RUP1.0 container with peer libraries. The file is read, its payload cut
 * out and DES-deciphered, the lhasa stream decompressed, and the text hashed with RIPEMD-160 and
 * parsed by expat. The constructor runs each stage once and checks the result against the known
 * plain text and the stored digest. Run chains the stages for timing. PrintStageTimes first
 * prepares each stage's input, so that each timing covers one stage alone.
 */
#include "support/container_stages.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>

#include "peers/expat_peer.h"
#include "peers/lhasa_peer.h"
#include "peers/posix_peer.h"
#include "support/inputs.h"
#include "support/statistics.h"
#include "support/timing.h"
#include "tools/cipher/container_key.h"

namespace quintrelo::bench {
namespace {

constexpr std::size_t kFirstLengthOffset = 26;  // after "RUP1.0" and the digest

constexpr std::uint8_t kContainerKey[8] = {container_key::kByte<0>, container_key::kByte<1>,
                                           container_key::kByte<2>, container_key::kByte<3>,
                                           container_key::kByte<4>, container_key::kByte<5>,
                                           container_key::kByte<6>, container_key::kByte<7>};

// Reads the byte as unsigned, so a byte above 127 still counts as a length rather than a negative
// number. at() throws past the end.
std::size_t Byte(const std::string& s, std::size_t i) {
  return static_cast<std::uint8_t>(s.at(i));
}

// The enciphered payload behind the two header strings and the length.
std::string Payload(const std::string& container) {
  // Each header string is a length byte followed by its bytes. If byte 26 is 3, the second length
  // sits at 30. If that byte is 5, the payload starts at 30 + 1 + 5 + 4 = 40, after the 4 length
  // bytes.
  const std::size_t secondLengthOffset =
      kFirstLengthOffset + 1 + Byte(container, kFirstLengthOffset);
  return container.substr(secondLengthOffset + 1 + Byte(container, secondLengthOffset) + 4);
}

std::string StoredDigest(const std::string& container) {
  return container.substr(6, 20);
}

}  // namespace

PeerLoad::PeerLoad(std::string containerPath, const std::string& plain, OpenSsl& openssl)
    : containerPath_(std::move(containerPath)), openssl_(openssl) {
  const std::string container = Read();
  Require(Decompress(Decipher(Payload(container))) == plain,
          "the peers unpack the container to its text");
  Require(Digest(plain) == StoredDigest(container), "the container's digest is OpenSSL's");
  Require(Parse(plain), "expat takes the container's text");
}

void PeerLoad::Run() const {
  const std::string plain = Decompress(Decipher(Payload(Read())));
  Digest(plain);
  Parse(plain);
}

void PeerLoad::PrintStageTimes(const std::string& what) const {
  const std::string container = Read();
  const std::string payload = Payload(container);
  const std::string stream = Decipher(payload);
  const std::string plain = Decompress(stream);
  const auto milliseconds = [](const RunTimes& times) {
    return SpreadText(SpreadOf(times, [](double seconds) { return seconds * 1e3; }));
  };
  // The inputs are made once above, so each TimeOne measures only its own stage.
  const std::string read = milliseconds(TimeOne([&] { Read(); }));
  const std::string decipher = milliseconds(TimeOne([&] { Decipher(payload); }));
  const std::string decompress = milliseconds(TimeOne([&] { Decompress(stream); }));
  const std::string digest = milliseconds(TimeOne([&] { Digest(plain); }));
  const std::string parse = milliseconds(TimeOne([&] { Parse(plain); }));
  std::printf(
      "note\t%s, peers' stages alone in ms, median (min–max) of %d runs: read %s, DES %s, "
      "lhasa %s, RIPEMD-160 %s, expat %s\n",
      what.c_str(), kRuns, read.c_str(), decipher.c_str(), decompress.c_str(), digest.c_str(),
      parse.c_str());
  std::fflush(stdout);
}

std::string PeerLoad::Read() const {
  return PosixReadFile(containerPath_);
}

// Deciphers and drops the block fill, whose last byte gives its length.
std::string PeerLoad::Decipher(std::string payload) const {
  openssl_.DesEcbDecrypt(kContainerKey, reinterpret_cast<std::uint8_t*>(payload.data()),
                         payload.size());
  // A last byte of 3, for example, drops three bytes. The payload must be a whole number of DES
  // blocks, or DesEcbDecrypt's check ends the process.
  payload.resize(payload.size() - Byte(payload, payload.size() - 1));
  return payload;
}

std::string PeerLoad::Decompress(const std::string& stream) const {
  const auto length = static_cast<std::size_t>(StreamLength(stream));
  // The buffer holds exactly the framed length, which bounds every LhasaDecode read. The string is
  // built from the count actually written.
  const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[length]);
  return {reinterpret_cast<const char*>(out.get()), LhasaDecode(stream, out.get())};
}

std::string PeerLoad::Digest(const std::string& plain) const {
  return openssl_.Ripemd160(plain.data(), plain.size());
}

bool PeerLoad::Parse(const std::string& plain) const {
  return ExpatParse(plain);
}

}  // namespace quintrelo::bench
