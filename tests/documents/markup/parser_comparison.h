#pragma once

#include <string>
#include <string_view>

// The parser against the reference copy of reference_parser.h.
namespace quintrelo::reference {

// What TXMLDoc::LoadFromString makes of MARKUP differently from the
// reference: the result, the message or the tree; empty when nothing.
std::string LoadDifference(const std::string& markup);

// The same for TXMLDoc::ParseNextElement, called again and again on S until
// it finds no element or raises.
std::string CutDifference(std::string_view s);

}  // namespace quintrelo::reference
