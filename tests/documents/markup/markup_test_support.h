#pragma once

#include <string>

#include "documents/markup/xml_content.h"

namespace quintrelo {

// A container's children in one line, for comparing whole trees:
// value `name="text"`, container `name{children}`, a non-empty attribute
// text in brackets after the name, siblings separated by one space.
std::string DescribeChildren(const TXMLContent& content);

}  // namespace quintrelo
