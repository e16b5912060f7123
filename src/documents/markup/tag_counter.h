#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quintrelo {

// Counts start and end tags through a text the way the parser finds where an
// element's content ends: a '<' that is not followed by '/' starts a tag,
// "</" and "/>" end one, and the last character never begins either. Every
// character is looked at once, front to back, however deeply the elements
// nest.
class TagCounter {
 public:
  enum class Kind { None, Start, End };

  struct Mark {
    Kind kind = Kind::None;
    std::size_t at = 0;          // the '<', or the '/' of "/>"
    std::size_t contentEnd = 0;  // for an end: where the content it closes ends
  };

  // Counting starts at FROM with a depth of 0.
  TagCounter(std::string_view text, std::size_t from);

  // Moves over plain text to the next mark at a position up to LAST and
  // returns it without counting it; Kind::None when there is none up to there.
  Mark NextMark(std::size_t last);
  // Counts MARK, the one NextMark returned, and moves past it.
  void Count(const Mark& mark);
  // Starts minus ends counted so far.
  std::int64_t Depth() const { return depth_; }

 private:
  std::string_view text_;
  std::size_t next_;
  std::int64_t depth_ = 0;
};

}  // namespace quintrelo
