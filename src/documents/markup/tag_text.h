#pragma once

#include <string_view>

namespace quintrelo {

// The element name and the attribute text of a start tag's text: the text
// is trimmed of spaces, the name runs to its first space, and the attribute
// text, trimmed again, follows that space.
void SplitTagText(std::string_view tagText, std::string_view& name, std::string_view& attrText);

}  // namespace quintrelo
