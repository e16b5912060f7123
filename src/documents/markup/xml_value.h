#pragma once

#include <string>

#include "documents/markup/xml_base.h"

namespace quintrelo {

// An element without child elements.
class TXMLValue : public TXMLBase {
 public:
  TXMLValue(std::string name, std::string value, std::string attrText);

  // The element's text with its entities decoded, untrimmed, ISO-8859-1.
  std::string Value;
};

}  // namespace quintrelo
