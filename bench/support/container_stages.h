#pragma once

#include <string>

#include "peers/openssl_peer.h"

namespace quintrelo::bench {

// The stages of loading a "RUP1.0" container, done by the peers: a bare
// read, OpenSSL's DES-ECB, lhasa's decoder, OpenSSL's RIPEMD-160 and expat.
class PeerLoad {
 public:
  // Checks every stage's output against PLAIN, the container's plain text.
  PeerLoad(std::string containerPath, const std::string& plain, OpenSsl& openssl);

  // All stages in turn, each on the output of the one before: its time is
  // the sum of the stages' times.
  void Run() const;

  // Each stage's median time alone, as a note below the table.
  void PrintStageTimes(const std::string& what) const;

 private:
  std::string Read() const;
  std::string Decipher(std::string payload) const;
  std::string Decompress(const std::string& stream) const;
  std::string Digest(const std::string& plain) const;
  bool Parse(const std::string& plain) const;

  std::string containerPath_;
  OpenSsl& openssl_;
};

}  // namespace quintrelo::bench
