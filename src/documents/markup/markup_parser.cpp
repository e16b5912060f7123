// The parser operations of TXMLDoc.

#include <cstdint>
#include <string>
#include <vector>

#include "documents/markup/element_walk.h"
#include "documents/markup/entities.h"
#include "documents/markup/markup_messages.h"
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

// The alarm file nests six levels. The bound keeps the stack of open
// elements small for a broken or hostile file.
constexpr std::size_t kMaxNesting = 256;

// Counts one more element within the bounds on nesting and number.
void CheckBounds(std::size_t nesting, std::int32_t& elements) {
  if (nesting > kMaxNesting) {
    throw EXML(kNestedTooDeep);
  }
  if (elements == TXMLDoc::MaxElements) {
    throw EXML(kTooManyTags);
  }
  ++elements;
}

// The new node when it is a container, whose children come next.
TXMLContent* Append(TXMLContent& parent, const ElementWalk::Element& element) {
  if (element.isValue) {
    // A self-closing element has nothing to decode, and a hostile file may
    // hold millions of them.
    parent.AddValue(std::string(element.name),
                    element.value.empty() ? std::string() : DecodeEntities(element.value),
                    std::string(element.attrText));
    return nullptr;
  }
  return &parent.AddContent(std::string(element.name), std::string(element.attrText));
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
  ElementWalk walk(s);
  std::vector<TXMLContent*> open{&parent};
  std::int32_t elements = 0;
  ElementWalk::Element element;
  for (;;) {
    switch (walk.Next(element)) {
      case ElementWalk::Step::Done:
        return;
      case ElementWalk::Step::Closed:
        open.pop_back();
        break;
      case ElementWalk::Step::Element:
        CheckBounds(open.size(), elements);
        if (TXMLContent* container = Append(*open.back(), element)) {
          open.push_back(container);
        }
        break;
    }
  }
}

bool TXMLDoc::ParseNextElement(std::string_view& name, std::string_view& attrText,
                               std::string_view& s, std::string_view& content, bool& isValue) {
  ElementWalk walk(s);
  ElementWalk::Element element;
  if (walk.Next(element) == ElementWalk::Step::Done) {
    return false;
  }
  name = element.name;
  attrText = element.attrText;
  isValue = element.isValue;
  content = isValue ? element.value : walk.SkipContainer();
  s = walk.Rest();
  return true;
}

}  // namespace quintrelo
