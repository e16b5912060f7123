#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/stream/memory_stream.h"

namespace quintrelo::lh5test {

inline const std::string DamagedStream = "Error during decompression";

// What one Decompress call left: the bytes that reached the destination and
// the message of the exception it raised, empty when it returned true.
struct Decoded {
  std::string text;
  std::string error;
};

// Decodes `stream` with a fresh decoder and checks that the decoder holds no
// buffers afterwards, whatever the outcome.
Decoded Decode(const std::string& stream);

// What AnnouncesText made of a stream's head: whether it announces any
// text, and the message it raised, empty when it raised none.
struct HeadRead {
  bool announcesText = false;
  std::string error;
};

// Reads `head` with a fresh decoder's AnnouncesText and checks that the
// decoder holds no buffers afterwards.
HeadRead ReadHead(const std::string& head);

// A file of tests/data/lha as raw bytes.
std::string ReadLhaData(const std::string& name);

// The stream files made by make_fixtures.py and their originals.
struct Fixture {
  const char* stream;
  const char* original;
};
extern const std::vector<Fixture> Fixtures;

// A memory stream that notes the count of every Read and Write call.
class RecordingStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  std::int32_t Read(void* buffer, std::int32_t count) override;
  std::int32_t Write(const void* buffer, std::int32_t count) override;

  std::vector<std::int32_t> reads;
  std::vector<std::int32_t> writes;
};

}  // namespace quintrelo::lh5test
