#include "documents/markup/xml_doc.h"

namespace quintrelo {

TXMLDoc::TXMLDoc() : TXMLContent("doc", "") {}

}  // namespace quintrelo
