#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "documents/markup/tag_counter.h"

namespace quintrelo {

// Finds the elements of a text in one pass, front to back.
//
// An element's content ends where the tags counted from its start come back
// to zero, whatever the name of the tag that does it; an element that never
// closes takes the rest of the text, and the text after its end runs on from
// the first '>' after that end. Rather than finding that end by a scan of
// its own at every level, one tag counter runs through the whole text
// beside the reader: every open element remembers the depth at which its
// content ends, and the counter notices that end when it gets there. The
// elements come out exactly as a scan per level would give them.
class ElementWalk {
 public:
  struct Element {
    std::string_view name;
    std::string_view attrText;
    bool isValue = true;     // no start tag in its content, or self-closing
    std::string_view value;  // a value's content, not yet decoded
  };

  enum class Step {
    Element,  // the next element; a container stays open, its children come next
    Closed,   // the innermost open container has ended; the walk goes on after it
    Done,     // no element is left in the text
  };

  explicit ElementWalk(std::string_view text);

  // The next step within the innermost open container, or within the whole
  // text when none is open. A value is passed over whole. Raises EXML when
  // the tag of an element does not end.
  Step Next(Element& element);
  // Passes over the rest of the innermost open container, which must exist,
  // closes it and returns its whole content.
  std::string_view SkipContainer();
  // The text after the last element passed over.
  std::string_view Rest() const { return text_.substr(pos_); }

 private:
  // An open container; the first frame stands for the whole text.
  struct Frame {
    std::int64_t floor;  // the counter's depth at which its content ends
    std::size_t begin = 0;
    bool ended = false;
    std::size_t end = 0;  // one past its content, once ended
  };

  std::size_t NextTagStart(Frame& frame);
  std::size_t NextTagEnd(Frame& frame, std::size_t from);
  std::size_t NextGreaterSign(std::size_t from);
  void CountThrough(Frame& frame, std::size_t last);
  bool CountEnds(Frame& frame, const TagCounter::Mark& mark);
  bool EndsAt(Frame& frame, std::size_t end);
  void TakeContent(Element& element, std::size_t begin);
  std::size_t CloseFrame();
  void SkipEndTag(Frame& frame, std::size_t from);
  std::size_t KnownEnd(const Frame& frame) const;

  std::string_view text_;
  TagCounter counter_;
  std::vector<Frame> frames_;
  std::size_t pos_ = 0;      // where the innermost open element's next child is looked for
  std::size_t greater_ = 0;  // the first '>' at or after the last search for one
};

}  // namespace quintrelo
