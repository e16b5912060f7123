#pragma once

#include <string>

#include "peers/openssl_peer.h"

namespace quintrelo::bench {

// The stages of loading a "RUP1.0" container, done by the peers on the same
// file: a bare read, OpenSSL's DES-ECB, lhasa's decoder, OpenSSL's
// RIPEMD-160 and expat. Each stage is timed alone on the output of the one
// before; what counts is the sum of their median times.
struct PeerStageTimes {
  double Read = 0;
  double Decipher = 0;
  double Decompress = 0;
  double Digest = 0;
  double Parse = 0;

  double Sum() const { return Read + Decipher + Decompress + Digest + Parse; }
};

// PLAIN is the container's plain text, which every stage's output is checked
// against before it is timed.
PeerStageTimes TimePeerStages(const std::string& containerPath, const std::string& plain,
                              OpenSsl& openssl);

// The stage times as a note below the table.
void PrintStages(const std::string& what, const PeerStageTimes& stages);

}  // namespace quintrelo::bench
