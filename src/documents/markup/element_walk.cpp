#include "documents/markup/element_walk.h"

#include <limits>
#include <string>

#include "documents/markup/entities.h"
#include "documents/markup/markup_messages.h"
#include "documents/markup/tag_text.h"
#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The alarm file nests six levels. The bound keeps the stack of open
// elements small for a broken or hostile file.
constexpr std::size_t kMaxNesting = 256;

// The parent's content runs to the end of the text: no depth ends it.
constexpr std::int64_t kNoFloor = std::numeric_limits<std::int64_t>::min();

}  // namespace

ElementWalk::ElementWalk(TXMLContent& parent, std::string_view text)
    : text_(text), counter_(text, 0), greater_(text.find('>')) {
  frames_.push_back({&parent, kNoFloor});
}

void ElementWalk::Run() {
  for (;;) {
    const std::size_t open = NextTagStart(frames_.back());
    if (open == kNone) {
      if (frames_.size() == 1) {
        return;
      }
      CloseFrame();
      continue;
    }
    const std::size_t close = NextTagEnd(frames_.back(), open + 1);
    if (close == kNone) {
      throw EXML(kTagNotEnded);
    }
    if (frames_.size() > kMaxNesting) {
      throw EXML(kNestedTooDeep);
    }
    if (elements_ == TXMLDoc::MaxElements) {
      throw EXML(kTooManyTags);
    }
    ++elements_;
    TakeElement(open, close);
  }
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

void ElementWalk::TakeElement(std::size_t open, std::size_t close) {
  const bool selfClosing = text_[close - 1] == '/';
  std::string_view name;
  std::string_view attrText;
  SplitTagText(Between(text_, open + 1, selfClosing ? close - 1 : close), name, attrText);
  if (!selfClosing) {
    TakeContent(name, attrText, close + 1);
    return;
  }
  frames_.back().node->AddValue(std::string(name), std::string(), std::string(attrText));
  pos_ = close + 1;
}

// An element is a container when a start tag follows in its content before
// the end that closes it; the counter then stands at that start tag, the
// first of its children.
void ElementWalk::TakeContent(std::string_view name, std::string_view attrText, std::size_t begin) {
  Frame& frame = frames_.back();
  const std::int64_t floor = counter_.Depth() - 1;
  const auto first = counter_.NextMark(kNone);
  if (first.kind == TagCounter::Kind::Start) {
    TXMLContent& node = frame.node->AddContent(std::string(name), std::string(attrText));
    frames_.push_back({&node, floor});
    pos_ = begin;
    return;
  }
  std::size_t end = text_.size();
  if (first.kind == TagCounter::Kind::End) {
    CountEnds(frame, first);
    end = first.contentEnd;
  }
  frame.node->AddValue(std::string(name), DecodeEntities(Between(text_, begin, end)),
                       std::string(attrText));
  SkipEndTag(frame, end);
}

// The innermost open element has no more children: its parent goes on
// after its end tag. An end that closes both ends them at the same place.
void ElementWalk::CloseFrame() {
  const Frame closed = frames_.back();
  frames_.pop_back();
  const std::size_t end = KnownEnd(closed);
  Frame& parent = frames_.back();
  EndsAt(parent, end);
  SkipEndTag(parent, end);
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
