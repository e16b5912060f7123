/*
 * A short recursive parser. LoadFromString strips the prolog from a copy and hands it to
 * ParseElements, which cuts elements off the front with ParseNextElement and recurses into each
 * container's content. ScanContent finds where content ends by counting tags one character at a
 * time, so every level scans its subtree again. Errors are thrown as EXML and become a false
 * result carrying the message.
 */
#include "documents/markup/reference_parser.h"

#include <cstdint>
#include <exception>

#include "documents/markup/entities.h"
#include "tools/errors/errors.h"

namespace quintrelo::reference {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Empty when TO is not past FROM, e.g. for the tag text of "<>" or "</>".
std::string_view Between(std::string_view s, std::size_t from, std::size_t to) {
  return to > from ? s.substr(from, to - from) : std::string_view();
}

// Only the space character is trimmed; tabs and newlines stay in names and attribute texts.
std::string_view TrimmedOfSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == kNone) {
    return {};
  }
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

struct ContentEnd {
  std::size_t end = 0;
  // Stays true unless a '<' not followed by '/' is met, that is, unless the content holds a child
  // tag.
  bool isValue = true;
};

// One character at a time, depth 1 at BEGIN; the last character of S never
// starts a test.
ContentEnd ScanContent(std::string_view s, std::size_t begin) {
  ContentEnd result;
  std::size_t depth = 1;
  std::size_t i = begin;
  while (i + 1 < s.size()) {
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

void ParseElements(TXMLContent& parent, std::string_view s, std::int32_t level) {
  std::string_view name;
  std::string_view attrText;
  std::string_view content;
  bool isValue = true;
  while (ParseNextElement(name, attrText, s, content, isValue)) {
    // Checked only once an element is found, so elements nested 256 deep load and one at depth 257
    // throws.
    if (level > 256) {
      throw EXML("Tags sind zu tief verschachtelt");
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

bool LoadFromString(TXMLDoc& doc, const std::string& s, std::string& errMsg) {
  errMsg.clear();
  doc.Clear();
  try {
    std::string text = s;
    TXMLDoc::StripProlog(text);
    ParseElements(doc, text, 1);
    return true;
  } catch (const std::exception& e) {
    errMsg = e.what();
    return false;
  }
}

bool ParseNextElement(std::string_view& name, std::string_view& attrText, std::string_view& s,
                      std::string_view& content, bool& isValue) {
  const std::size_t open = s.find('<');
  if (open == kNone) {
    return false;
  }
  const std::size_t close = s.find('>', open + 1);
  if (close == kNone) {
    throw EXML("Tag wurde nicht beendet");
  }
  std::string_view tagText;
  // Self-closing tag: the '/' is left out of the tag text and there is no content.
  if (s[close - 1] == '/') {
    tagText = Between(s, open + 1, close - 1);
    isValue = true;
    content = {};
    s.remove_prefix(close + 1);
  } else {
    tagText = Between(s, open + 1, close);
    const ContentEnd end = ScanContent(s, close + 1);
    isValue = end.isValue;
    content = Between(s, close + 1, end.end);
    // Continues past the next '>' at or after the content end, which is the end tag's own '>' when
    // the content stopped at "</". Without one, the rest of S is dropped.
    const std::size_t skip = s.find('>', end.end);
    s = skip == kNone ? std::string_view() : s.substr(skip + 1);
  }
  tagText = TrimmedOfSpaces(tagText);
  // The name runs to the first space, and the trimmed remainder is the attribute text: " a  x='1'
  // " gives "a" and "x='1'".
  const std::size_t space = tagText.find(' ');
  name = tagText.substr(0, space);
  attrText = space == kNone ? std::string_view() : TrimmedOfSpaces(tagText.substr(space + 1));
  return true;
}

}  // namespace quintrelo::reference
