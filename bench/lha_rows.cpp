#include <cstdint>
#include <memory>
#include <string>

#include "peers/lhasa_peer.h"
#include "rows.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/timing.h"
#include "tools/lha/base_lha.h"
#include "tools/stream/memory_stream.h"

namespace quintrelo::bench {
namespace {

// Decodes into a fresh memory stream, as the container reader does.
std::string OurDecode(TMemoryStream& source) {
  source.SetPosition(0);
  TMemoryStream plain;
  TBaseLHA().Decompress(source, plain);
  return plain.TakeContent();
}

// Both sides read the stream from memory and write the text into fresh
// memory, so both pay for first touching its pages.
void LhaRow(const std::string& what, const std::string& inputs, const std::string& plainName,
            const std::string& streamName) {
  const std::string plain = ReadInput(inputs, plainName);
  const std::string stream = ReadInput(inputs, streamName);
  const auto length = static_cast<std::size_t>(StreamLength(stream));
  TMemoryStream source{std::string(stream)};
  Require(OurDecode(source) == plain, "our decoder gives " + plainName);
  {
    const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[length]);
    Require(LhasaDecode(stream, out.get()) == length &&
                std::string(reinterpret_cast<const char*>(out.get()), length) == plain,
            "lhasa gives " + plainName);
  }
  const PairTimes times =
      TimePair([&] { OurDecode(source); },
               [&] {
                 const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[length]);
                 LhasaDecode(stream, out.get());
               });
  Print(ThroughputRow(what, static_cast<double>(length), times, 2.0));
}

}  // namespace

void LhaRows(const std::string& inputs) {
  LhaRow("-lh5- decode, 64 MiB text-like (lhasa)", inputs, "text_64m.txt", "text_64m.lh5");
  LhaRow("-lh5- decode, 64 MiB incompressible (lhasa)", inputs, "random_64m.bin", "random_64m.lh5");
}

}  // namespace quintrelo::bench
