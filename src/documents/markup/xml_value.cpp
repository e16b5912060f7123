/*
 * Builds a value node: the name and attribute text go to the base, and the text goes to Value.
 */
#include "documents/markup/xml_value.h"

#include <utility>

namespace quintrelo {

TXMLValue::TXMLValue(std::string name, std::string value, std::string attrText)
    : TXMLBase(std::move(name), std::move(attrText)), Value(std::move(value)) {}

}  // namespace quintrelo
