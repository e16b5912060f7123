/*
 * Splits a start tag's text into the element name and the attribute text, trimming only the space
 * character, so a tab stays inside the name: "  A  x=1 " gives "A" and "x=1".
 */
#include "documents/markup/tag_text.h"

namespace quintrelo {

namespace {

// Only the space character trims, as everywhere in the system.
std::string_view TrimmedOfSpaces(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  // The find before this one has already found a non-space, so find_last_not_of cannot give npos:
  // for "  ab " first is 2, last is 3 and the length is 2.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void SplitTagText(std::string_view tagText, std::string_view& name, std::string_view& attrText) {
  const std::string_view trimmed = TrimmedOfSpaces(tagText);
  const std::size_t space = trimmed.find(' ');
  // With no space, substr(0, npos) takes the whole trimmed text as the name.
  name = trimmed.substr(0, space);
  attrText = space == std::string_view::npos ? std::string_view()
                                             : TrimmedOfSpaces(trimmed.substr(space + 1));
}

}  // namespace quintrelo
