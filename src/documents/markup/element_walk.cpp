#include "documents/markup/element_walk.h"

#include <limits>

#include "documents/markup/markup_messages.h"
#include "documents/markup/tag_text.h"
#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The whole text's content runs to its end: no depth ends it.
constexpr std::int64_t kNoFloor = std::numeric_limits<std::int64_t>::min();

// S[from, to), empty when TO does not lie after FROM.
std::string_view Between(std::string_view s, std::size_t from, std::size_t to) {
  return to > from ? s.substr(from, to - from) : std::string_view();
}

}  // namespace

ElementWalk::ElementWalk(std::string_view text)
    : text_(text), counter_(text, 0), greater_(text.find('>')) {
  frames_.push_back({kNoFloor});
}

ElementWalk::Step ElementWalk::Next(Element& element) {
  const std::size_t open = NextTagStart(frames_.back());
  if (open == kNone) {
    if (frames_.size() == 1) {
      return Step::Done;
    }
    CloseFrame();
    return Step::Closed;
  }
  const std::size_t close = NextTagEnd(frames_.back(), open + 1);
  if (close == kNone) {
    throw EXML(kTagNotEnded);
  }
  const bool selfClosing = text_[close - 1] == '/';
  SplitTagText(Between(text_, open + 1, selfClosing ? close - 1 : close), element.name,
               element.attrText);
  if (selfClosing) {
    element.isValue = true;
    element.value = {};
    pos_ = close + 1;
  } else {
    TakeContent(element, close + 1);
  }
  return Step::Element;
}

std::string_view ElementWalk::SkipContainer() {
  CountThrough(frames_.back(), kNone);
  const std::size_t begin = frames_.back().begin;
  return Between(text_, begin, CloseFrame());
}

// The '<' that begins the frame's next child; none when its content ends
// first.
std::size_t ElementWalk::NextTagStart(Frame& frame) {
  // A frame's end is found only while its last child is taken, so nothing
  // of it is left after that.
  if (frame.ended) {
    return kNone;
  }
  for (auto mark = counter_.NextMark(kNone); mark.kind != TagCounter::Kind::None;
       mark = counter_.NextMark(kNone)) {
    if (CountEnds(frame, mark)) {
      return kNone;
    }
    if (text_[mark.at] == '<') {
      return mark.at;
    }
  }
  // The counter passes the last character over; a '<' there still begins a
  // tag, one that cannot end.
  return pos_ < text_.size() && text_.back() == '<' ? text_.size() - 1 : kNone;
}

// The first '>' from FROM within the frame's content; none when the content
// ends first.
std::size_t ElementWalk::NextTagEnd(Frame& frame, std::size_t from) {
  const std::size_t close = NextGreaterSign(from);
  CountThrough(frame, close);
  return close < KnownEnd(frame) ? close : kNone;
}

// The searches start further on each time, so the text is searched for '>'
// once, however many open elements end before the next one.
std::size_t ElementWalk::NextGreaterSign(std::size_t from) {
  if (from > greater_) {
    greater_ = text_.find('>', from);
  }
  return greater_ == kNone ? text_.size() : greater_;
}

void ElementWalk::CountThrough(Frame& frame, std::size_t last) {
  if (frame.ended) {
    return;
  }
  for (auto mark = counter_.NextMark(last); mark.kind != TagCounter::Kind::None;
       mark = counter_.NextMark(last)) {
    if (CountEnds(frame, mark)) {
      return;
    }
  }
}

// Counts MARK; true when it ends the frame's content.
bool ElementWalk::CountEnds(Frame& frame, const TagCounter::Mark& mark) {
  counter_.Count(mark);
  return mark.kind == TagCounter::Kind::End && EndsAt(frame, mark.contentEnd);
}

// An end that brings the depth down to the frame's floor ends its content.
bool ElementWalk::EndsAt(Frame& frame, std::size_t end) {
  if (counter_.Depth() != frame.floor) {
    return false;
  }
  frame.ended = true;
  frame.end = end;
  return true;
}

// An element is a container when a start tag follows in its content before
// the end that closes it; the counter then stands at that start tag, the
// first of its children.
void ElementWalk::TakeContent(Element& element, std::size_t begin) {
  const std::int64_t floor = counter_.Depth() - 1;
  const auto first = counter_.NextMark(kNone);
  if (first.kind == TagCounter::Kind::Start) {
    element.isValue = false;
    element.value = {};
    frames_.push_back({floor, begin});
    pos_ = begin;
    return;
  }
  Frame& frame = frames_.back();
  std::size_t end = text_.size();
  if (first.kind == TagCounter::Kind::End) {
    CountEnds(frame, first);
    end = first.contentEnd;
  }
  element.isValue = true;
  element.value = Between(text_, begin, end);
  SkipEndTag(frame, end);
}

// The innermost open container has no more children: its parent goes on
// after its end tag. An end that closes both ends them at the same place.
// Gives where the container's content ends.
std::size_t ElementWalk::CloseFrame() {
  const Frame closed = frames_.back();
  frames_.pop_back();
  const std::size_t end = KnownEnd(closed);
  Frame& parent = frames_.back();
  EndsAt(parent, end);
  SkipEndTag(parent, end);
  return end;
}

// Past the first '>' from FROM, or to the end of the frame's content when
// there is none.
void ElementWalk::SkipEndTag(Frame& frame, std::size_t from) {
  const std::size_t close = NextTagEnd(frame, from);
  pos_ = close == kNone ? KnownEnd(frame) : close + 1;
}

// Until the counter meets the end of an element's content, the content may
// run to the end of the text.
std::size_t ElementWalk::KnownEnd(const Frame& frame) const {
  return frame.ended ? frame.end : text_.size();
}

}  // namespace quintrelo
