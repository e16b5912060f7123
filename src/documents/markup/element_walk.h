#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "documents/markup/tag_counter.h"
#include "documents/markup/xml_content.h"

namespace quintrelo {

// Appends the elements of a text to a container in one pass, front to back.
//
// An element's content ends where the tags counted from its start come back
// to zero, and its children are read within that content only. Rather than
// finding that end by a scan of its own at every level, one tag counter runs
// through the whole text beside the reader: every open element remembers
// the depth at which its content ends, and the counter notices that end when
// it gets there. The elements come out exactly as a scan per level would
// give them.
class ElementWalk {
 public:
  ElementWalk(TXMLContent& parent, std::string_view text);

  // Raises EXML when a tag does not end, when elements nest too deep and
  // when there are too many of them; the elements read before stay.
  void Run();

 private:
  // An element whose children are being read; the first is the parent.
  struct Frame {
    TXMLContent* node;
    std::int64_t floor;  // the counter's depth at which its content ends
    bool ended = false;
    std::size_t end = 0;  // one past its content, once ended
  };

  std::size_t NextTagStart(Frame& frame);
  std::size_t NextTagEnd(Frame& frame, std::size_t from);
  std::size_t NextGreaterSign(std::size_t from);
  void CountThrough(Frame& frame, std::size_t last);
  bool CountEnds(Frame& frame, const TagCounter::Mark& mark);
  bool EndsAt(Frame& frame, std::size_t end);
  void TakeElement(std::size_t open, std::size_t close);
  void TakeContent(std::string_view name, std::string_view attrText, std::size_t begin);
  void CloseFrame();
  void SkipEndTag(Frame& frame, std::size_t from);
  std::size_t KnownEnd(const Frame& frame) const;

  std::string_view text_;
  TagCounter counter_;
  std::vector<Frame> frames_;
  std::size_t pos_ = 0;      // where the innermost open element's next child is looked for
  std::size_t greater_ = 0;  // the first '>' at or after the last search for one
  std::int32_t elements_ = 0;
};

}  // namespace quintrelo
