#pragma once

#include "documents/markup/xml_base.h"
#include "documents/markup/xml_content.h"

namespace quintrelo {

// The node as a container, for elements that must hold child elements.
// Raises EInvalidCast "Invalid type cast" for a value node.
const TXMLContent& ContentCast(const TXMLBase& node);

}  // namespace quintrelo
