// The in-process benchmarks: our code and a peer library on the same input,
// one result row each (see bench/README.md).

#include <cstdio>
#include <string>

#include "peers/openssl_peer.h"
#include "rows.h"

int main(int argc, char** argv) {
  quintrelo::bench::MaskShaExtensions(argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <inputs folder made by bench/make_inputs.py> <work folder>\n",
                 argv[0]);
    return 2;
  }
  const std::string inputs = argv[1];
  const std::string work = argv[2];
  quintrelo::bench::OpenSsl openssl;
  quintrelo::bench::CipherRows(openssl);
  quintrelo::bench::DigestRows(openssl);
  quintrelo::bench::LhaRows(inputs);
  quintrelo::bench::MarkupRows(inputs);
  quintrelo::bench::LoadRows(inputs, openssl);
  quintrelo::bench::AlarmRows(inputs, work, openssl);
  return 0;
}
