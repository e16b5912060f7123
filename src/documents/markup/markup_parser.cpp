// The parser operations of TXMLDoc.

#include "documents/markup/element_walk.h"
#include "documents/markup/markup_messages.h"
#include "documents/markup/tag_counter.h"
#include "documents/markup/tag_text.h"
#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

struct TagBounds {
  std::size_t open = 0;   // the first '<'
  std::size_t close = 0;  // the first '>' after it
};

// False when S holds no '<'; raises EXML with `notEnded` when no '>' follows
// it. Taking the first '>' after the '<', not the first of the whole text,
// keeps every search moving forward.
bool FindFirstTag(std::string_view s, const char* notEnded, TagBounds& tag) {
  tag.open = s.find('<');
  if (tag.open == std::string_view::npos) {
    return false;
  }
  tag.close = s.find('>', tag.open + 1);
  if (tag.close == std::string_view::npos) {
    throw EXML(notEnded);
  }
  return true;
}

void EraseTag(std::string& s, const TagBounds& tag) {
  s.erase(tag.open, tag.close - tag.open + 1);
}

struct ContentEnd {
  std::size_t end = 0;  // one past the content's last character
  bool isValue = true;  // no start tag met inside
};

// The element's content ends at the end tag or "/>" that brings the count
// of tags from BEGIN back to zero, whatever its name; an unclosed element
// takes the rest of S.
ContentEnd ScanContent(std::string_view s, std::size_t begin) {
  TagCounter counter(s, begin);
  ContentEnd result;
  result.isValue = counter.NextMark(std::string_view::npos).kind != TagCounter::Kind::Start;
  result.end = s.size();
  for (auto mark = counter.NextMark(std::string_view::npos); mark.kind != TagCounter::Kind::None;
       mark = counter.NextMark(std::string_view::npos)) {
    counter.Count(mark);
    if (counter.Depth() < 0) {
      result.end = mark.contentEnd;
      break;
    }
  }
  return result;
}

// The text after the first '>' at or after FROM; empty when there is none.
std::string_view AfterEndTag(std::string_view s, std::size_t from) {
  const std::size_t close = s.find('>', from);
  return close == std::string_view::npos ? std::string_view() : s.substr(close + 1);
}

}  // namespace

bool TXMLDoc::StripProlog(std::string& s) {
  TagBounds tag;
  if (!FindFirstTag(s, kHeaderNotEnded, tag)) {
    return false;
  }
  if (s[tag.open + 1] == '?' && s[tag.close - 1] == '?') {
    EraseTag(s, tag);
  }
  if (!FindFirstTag(s, kCommentNotEnded, tag)) {
    return false;
  }
  if (s[tag.open + 1] == '!') {
    EraseTag(s, tag);
  }
  return true;
}

void TXMLDoc::ParseContent(TXMLContent& parent, std::string_view s) {
  ElementWalk(parent, s).Run();
}

bool TXMLDoc::ParseNextElement(std::string_view& name, std::string_view& attrText,
                               std::string_view& s, std::string_view& content, bool& isValue) {
  TagBounds tag;
  if (!FindFirstTag(s, kTagNotEnded, tag)) {
    return false;
  }
  std::string_view tagText;
  if (s[tag.close - 1] == '/') {
    tagText = Between(s, tag.open + 1, tag.close - 1);
    isValue = true;
    content = {};
    s.remove_prefix(tag.close + 1);
  } else {
    tagText = Between(s, tag.open + 1, tag.close);
    const std::size_t begin = tag.close + 1;
    const ContentEnd end = ScanContent(s, begin);
    isValue = end.isValue;
    content = Between(s, begin, end.end);
    s = AfterEndTag(s, end.end);
  }
  SplitTagText(tagText, name, attrText);
  return true;
}

}  // namespace quintrelo
