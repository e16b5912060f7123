#pragma once

#include <string>

#include "documents/markup/xml_content.h"

namespace quintrelo {

// A container's children in one line, for comparing whole trees:
// value `name="text"`, container `name{children}`, a non-empty attribute
// text in brackets after the name, siblings separated by one space.
std::string DescribeChildren(const TXMLContent& content);

// TEXT in double quotes, every byte outside printable ASCII as \xNN.
std::string Quoted(const std::string& text);

// Where the subtrees below EXPECTED and ACTUAL first differ in the kind,
// name, attribute text or value of a node, or in the number of children;
// empty when they are the same.
std::string FirstDifference(const TXMLContent& expected, const TXMLContent& actual);

}  // namespace quintrelo
