#pragma once

#include "documents/markup/xml_content.h"

namespace quintrelo {

// A whole markup document: the root container of the parsed elements. Its
// own name never takes part in a path lookup.
class TXMLDoc : public TXMLContent {
 public:
  TXMLDoc();
};

}  // namespace quintrelo
