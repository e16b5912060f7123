#include "documents/markup/tag_counter.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quintrelo {

namespace {

// One bit set in the byte of each '<' and '/' of the eight bytes of WORD,
// and none in the bytes before the first of them: the test for a zero byte
// on WORD combined with each of the two by exclusive or, whose borrows run
// only towards higher bytes.
std::uint64_t TagBytesIn(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const std::uint64_t lt = word ^ (kOnes * '<');
  const std::uint64_t slash = word ^ (kOnes * '/');
  return (((lt - kOnes) & ~lt) | ((slash - kOnes) & ~slash)) & kHighBits;
}

// The first position from I up to STOP that holds '<' or '/'; STOP + 1 when
// there is none. Values hold most of the text, so plain text is passed over
// eight bytes at a time.
std::size_t NextTagByte(std::string_view s, std::size_t i, std::size_t stop) {
  for (; i + 8 <= stop + 1; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + i, sizeof word);
    const std::uint64_t hits = TagBytesIn(word);
    if (hits != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(hits)
                                                                 : std::countl_zero(hits);
      return i + static_cast<std::size_t>(bit) / 8;
    }
  }
  while (i <= stop && s[i] != '<' && s[i] != '/') {
    ++i;
  }
  return i;
}

}  // namespace

TagCounter::TagCounter(std::string_view text, std::size_t from) : text_(text), next_(from) {}

TagCounter::Mark TagCounter::NextMark(std::size_t last) {
  if (text_.size() < 2) {
    return {};
  }
  const std::size_t stop = std::min(last, text_.size() - 2);
  for (; next_ <= stop; ++next_) {
    next_ = NextTagByte(text_, next_, stop);
    if (next_ > stop) {
      break;
    }
    if (text_[next_] == '<') {
      const bool end = text_[next_ + 1] == '/';
      return {end ? Kind::End : Kind::Start, next_, next_};
    }
    if (text_[next_ + 1] == '>') {
      return {Kind::End, next_, next_ + 2};
    }
  }
  return {};
}

void TagCounter::Count(const Mark& mark) {
  if (mark.kind == Kind::Start) {
    ++depth_;
    next_ = mark.at + 1;
    return;
  }
  --depth_;
  // The '/' of "</" begins no "/>"; the '>' of "/>" is plain text.
  next_ = mark.at + (text_[mark.at] == '<' ? 2 : 1);
}

}  // namespace quintrelo
