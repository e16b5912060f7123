/*
 * Builds the part that every markup node shares by moving in its name and attribute text.
 */
#include "documents/markup/xml_base.h"

#include <utility>

namespace quintrelo {

TXMLBase::TXMLBase(std::string name, std::string attrText)
    : Name(std::move(name)), AttrText(std::move(attrText)) {}

}  // namespace quintrelo
