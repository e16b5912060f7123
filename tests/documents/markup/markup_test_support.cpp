#include "documents/markup/markup_test_support.h"

namespace quintrelo {

std::string DescribeChildren(const TXMLContent& content) {
  std::string text;
  for (std::int32_t i = 0; i < content.Count(); ++i) {
    const TXMLBase& node = content.Items(i);
    if (i > 0) {
      text += ' ';
    }
    text += node.Name;
    if (!node.AttrText.empty()) {
      text += '[' + node.AttrText + ']';
    }
    if (const auto* value = dynamic_cast<const TXMLValue*>(&node)) {
      text += "=\"" + value->Value + '"';
    } else {
      text += '{' + DescribeChildren(dynamic_cast<const TXMLContent&>(node)) + '}';
    }
  }
  return text;
}

}  // namespace quintrelo
