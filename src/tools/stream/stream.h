#pragma once

#include <cstdint>

namespace quintrelo {

// A byte stream with a position, as the codecs read and write them.
class TStream {
 public:
  virtual ~TStream() = default;

  // Copies up to `count` bytes from the position on and moves past them;
  // gives the number copied, fewer at the end and 0 for a count below 1.
  virtual std::int32_t Read(void* buffer, std::int32_t count) = 0;
  // Stores `count` bytes at the position and moves past them; gives the
  // number stored, 0 for a count below 1.
  virtual std::int32_t Write(const void* buffer, std::int32_t count) = 0;

  // A hint that about SIZE bytes in all are coming, so that a stream that
  // grows can make room once; it changes nothing that can be read.
  virtual void Reserve(std::int64_t size) { static_cast<void>(size); }

  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Size() const = 0;
};

}  // namespace quintrelo
