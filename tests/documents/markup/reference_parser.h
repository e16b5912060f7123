#pragma once

#include <string>
#include <string_view>

#include "documents/markup/xml_doc.h"

// The parser as it was when every element scanned its content again at
// each level of nesting: slow on deep nesting, but short enough to check by
// eye. The differential tests and the markup fuzz target hold the parser to
// it. It has no bound on the number of elements.
namespace quintrelo::reference {

// TXMLDoc::LoadFromString, with the prolog stripped by the parser's own
// StripProlog.
bool LoadFromString(TXMLDoc& doc, const std::string& s, std::string& errMsg);

// TXMLDoc::ParseNextElement.
bool ParseNextElement(std::string_view& name, std::string_view& attrText, std::string_view& s,
                      std::string_view& content, bool& isValue);

}  // namespace quintrelo::reference
