// The parser operations of TXMLDoc.

#include <bit>
#include <cstdint>
#include <cstring>

#include "documents/markup/entities.h"
#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

constexpr const char* kHeaderNotEnded = "Header wurde nicht beendet";
constexpr const char* kCommentNotEnded = "Kommentar wurde nicht beendet";
constexpr const char* kTagNotEnded = "Tag wurde nicht beendet";
constexpr const char* kNestedTooDeep = "Tags sind zu tief verschachtelt";

// The parser descends once per nesting level, and every level scans its
// element's content again. The alarm file nests six levels; this bound keeps
// a broken or hostile file within a small stack and at most this many scans
// of its text.
constexpr std::int32_t kMaxNesting = 256;

struct TagBounds {
  std::size_t open = 0;   // the first '<'
  std::size_t close = 0;  // the first '>' after it
};

// False when S holds no '<'; raises EXML with `notEnded` when no '>' follows
// it. Taking the first '>' after the '<', not the first of the whole text,
// keeps every search moving forward, so a level is parsed in linear time.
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

// S[from, to), empty when TO does not lie after FROM.
std::string_view Between(std::string_view s, std::size_t from, std::size_t to) {
  return to > from ? s.substr(from, to - from) : std::string_view();
}

// Only the space character trims, as everywhere in the system.
std::string_view TrimmedOfSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

void SplitTagText(std::string_view tagText, std::string_view& name, std::string_view& attrText) {
  const std::size_t space = tagText.find(' ');
  name = tagText.substr(0, space);
  attrText = space == std::string_view::npos ? std::string_view()
                                             : TrimmedOfSpaces(tagText.substr(space + 1));
}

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

// The first position from I on, before the last one, that holds '<' or '/';
// the last position when there is none. Every level scans its content
// again, so plain text is passed over eight bytes at a time.
std::size_t NextTagByte(std::string_view s, std::size_t i) {
  const std::size_t last = s.size() - 1;
  for (; i + 8 <= last; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + i, sizeof word);
    const std::uint64_t hits = TagBytesIn(word);
    if (hits != 0) {
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(hits)
                                                                 : std::countl_zero(hits);
      return i + static_cast<std::size_t>(bit) / 8;
    }
  }
  while (i < last && s[i] != '<' && s[i] != '/') {
    ++i;
  }
  return i;
}

struct ContentEnd {
  std::size_t end = 0;  // one past the content's last character
  bool isValue = true;  // no start tag met inside
};

// Counts start and end tags from BEGIN until the element's own end: the end
// tag or "/>" that brings the count to zero, whatever its name. The last
// character of S never starts a tag, so an unclosed element takes the rest.
ContentEnd ScanContent(std::string_view s, std::size_t begin) {
  ContentEnd result;
  std::size_t depth = 1;
  std::size_t i = begin;
  while (i + 1 < s.size()) {
    i = NextTagByte(s, i);
    if (i + 1 >= s.size()) {
      break;
    }
    if (s[i] == '<' && s[i + 1] == '/') {
      if (--depth == 0) {
        result.end = i;
        return result;
      }
      i += 2;
    } else if (s[i] == '<') {
      ++depth;
      result.isValue = false;
      ++i;
    } else if (s[i] == '/' && s[i + 1] == '>') {
      ++i;
      if (--depth == 0) {
        result.end = i + 1;
        return result;
      }
    } else {
      ++i;
    }
  }
  result.end = s.size();
  return result;
}

// The text after the first '>' at or after FROM; empty when there is none.
std::string_view AfterEndTag(std::string_view s, std::size_t from) {
  const std::size_t close = s.find('>', from);
  return close == std::string_view::npos ? std::string_view() : s.substr(close + 1);
}

// LEVEL is the nesting level of S's elements: 1 for the document's children.
void ParseElements(TXMLContent& parent, std::string_view s, std::int32_t level) {
  std::string_view name;
  std::string_view attrText;
  std::string_view content;
  bool isValue = true;
  while (TXMLDoc::ParseNextElement(name, attrText, s, content, isValue)) {
    if (level > kMaxNesting) {
      throw EXML(kNestedTooDeep);
    }
    if (isValue) {
      parent.AddValue(std::string(name), DecodeEntities(content), std::string(attrText));
    } else {
      TXMLContent& node = parent.AddContent(std::string(name), std::string(attrText));
      ParseElements(node, content, level + 1);
    }
  }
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
  ParseElements(parent, s, 1);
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
  SplitTagText(TrimmedOfSpaces(tagText), name, attrText);
  return true;
}

}  // namespace quintrelo
