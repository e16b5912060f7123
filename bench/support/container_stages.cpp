#include "support/container_stages.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "peers/expat_peer.h"
#include "peers/lhasa_peer.h"
#include "peers/posix_peer.h"
#include "support/inputs.h"
#include "support/timing.h"
#include "tools/cipher/container_key.h"

namespace quintrelo::bench {
namespace {

constexpr std::size_t kFirstLengthOffset = 26;  // after "RUP1.0" and the digest

constexpr std::uint8_t kContainerKey[8] = {container_key::kByte<0>, container_key::kByte<1>,
                                           container_key::kByte<2>, container_key::kByte<3>,
                                           container_key::kByte<4>, container_key::kByte<5>,
                                           container_key::kByte<6>, container_key::kByte<7>};

std::size_t Byte(const std::string& s, std::size_t i) {
  return static_cast<std::uint8_t>(s.at(i));
}

// The enciphered payload behind the two header strings and the length.
std::string Payload(const std::string& container) {
  const std::size_t secondLengthOffset =
      kFirstLengthOffset + 1 + Byte(container, kFirstLengthOffset);
  return container.substr(secondLengthOffset + 1 + Byte(container, secondLengthOffset) + 4);
}

std::string Deciphered(OpenSsl& openssl, std::string payload) {
  openssl.DesEcbDecrypt(kContainerKey, reinterpret_cast<std::uint8_t*>(payload.data()),
                        payload.size());
  payload.resize(payload.size() - Byte(payload, payload.size() - 1));  // the block fill
  return payload;
}

std::string LhasaText(const std::string& stream) {
  const auto length = static_cast<std::size_t>(StreamLength(stream));
  const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[length]);
  return {reinterpret_cast<const char*>(out.get()), LhasaDecode(stream, out.get())};
}

std::string StoredDigest(const std::string& container) {
  return container.substr(6, 20);
}

}  // namespace

PeerStageTimes TimePeerStages(const std::string& containerPath, const std::string& plain,
                              OpenSsl& openssl) {
  const std::string container = PosixReadFile(containerPath);
  const std::string payload = Payload(container);
  const std::string stream = Deciphered(openssl, payload);
  Require(LhasaText(stream) == plain, "the peers unpack the container to its text");
  Require(openssl.Ripemd160(plain.data(), plain.size()) == StoredDigest(container),
          "the container's digest is OpenSSL's");
  Require(ExpatParse(plain), "expat takes the container's text");
  PeerStageTimes stages;
  stages.Read = TimeOne([&] { PosixReadFile(containerPath); });
  stages.Decipher = TimeOne([&] { Deciphered(openssl, payload); });
  stages.Decompress = TimeOne([&] { LhasaText(stream); });
  stages.Digest = TimeOne([&] { openssl.Ripemd160(plain.data(), plain.size()); });
  stages.Parse = TimeOne([&] { ExpatParse(plain); });
  return stages;
}

void PrintStages(const std::string& what, const PeerStageTimes& stages) {
  std::printf(
      "note\t%s, peers' stages in ms: read %.3f, DES %.3f, lhasa %.3f, RIPEMD-160 %.3f, expat "
      "%.3f, sum %.3f\n",
      what.c_str(), stages.Read * 1e3, stages.Decipher * 1e3, stages.Decompress * 1e3,
      stages.Digest * 1e3, stages.Parse * 1e3, stages.Sum() * 1e3);
  std::fflush(stdout);
}

}  // namespace quintrelo::bench
