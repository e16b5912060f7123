#pragma once

#include <cstdint>
#include <string>

#include "tools/stream/stream.h"

namespace quintrelo {

// A stream over bytes held in memory that grows as it is written.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  // Starts with `content`, positioned at 0.
  explicit TMemoryStream(std::string content);

  std::int32_t Read(void* buffer, std::int32_t count) override;
  // Writing past the end grows the stream; a gap left by a position beyond
  // the end reads as zero bytes.
  std::int32_t Write(const void* buffer, std::int32_t count) override;

  void Reserve(std::int64_t size) override;

  std::int64_t Position() const override { return position_; }
  // A negative position counts as 0; one beyond the end is allowed.
  void SetPosition(std::int64_t position) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }

  // Hands out the whole content without copying it and leaves the stream
  // empty, positioned at 0.
  std::string TakeContent();

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

}  // namespace quintrelo
