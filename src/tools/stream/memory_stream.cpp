/*
 * Keeps a stream's bytes in a std::string, with a position that may lie beyond the end. Read
 * copies what lies between the position and the end. Write appends at the end or overwrites in
 * place, zero-filling any gap. TakeContent moves the string out.
 */
#include "tools/stream/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quintrelo {

TMemoryStream::TMemoryStream(std::string content) : bytes_(std::move(content)) {}

std::int32_t TMemoryStream::Read(void* buffer, std::int32_t count) {
  // A position beyond the end, which SetPosition allows, reads nothing.
  if (count <= 0 || position_ >= bytes_.size()) {
    return 0;
  }
  const std::size_t n = std::min(static_cast<std::size_t>(count), bytes_.size() - position_);
  std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return static_cast<std::int32_t>(n);
}

std::int32_t TMemoryStream::Write(const void* buffer, std::int32_t count) {
  if (count <= 0) {
    return 0;
  }
  const std::size_t end = position_ + static_cast<std::size_t>(count);
  if (position_ == bytes_.size()) {
    // Writing at the end, as the decoder does: no filling before copying.
    bytes_.append(static_cast<const char*>(buffer), static_cast<std::size_t>(count));
  } else {
    // For position 10 in a 4-byte string and count 3, resizing to 13 leaves zero bytes at 4..9
    // before the copy fills 10..12.
    if (end > bytes_.size()) {
      bytes_.resize(end);
    }
    std::memcpy(bytes_.data() + position_, buffer, static_cast<std::size_t>(count));
  }
  position_ = end;
  return count;
}

void TMemoryStream::Reserve(std::int64_t size) {
  if (size > 0) {
    bytes_.reserve(static_cast<std::size_t>(size));
  }
}

void TMemoryStream::SetPosition(std::int64_t position) {
  position_ = static_cast<std::size_t>(std::max<std::int64_t>(position, 0));
}

std::string TMemoryStream::TakeContent() {
  position_ = 0;
  return std::exchange(bytes_, std::string());
}

}  // namespace quintrelo
