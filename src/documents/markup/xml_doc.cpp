#include "documents/markup/xml_doc.h"

#include <exception>
#include <utility>

namespace quintrelo {

TXMLDoc::TXMLDoc() : TXMLContent("doc", "") {}

bool TXMLDoc::LoadFromString(const std::string& s, std::string& errMsg) {
  return LoadFromString(std::string(s), errMsg);
}

bool TXMLDoc::LoadFromString(std::string&& s, std::string& errMsg) {
  errMsg.clear();
  Clear();
  try {
    std::string text = std::move(s);
    StripProlog(text);
    ParseContent(*this, text);
    return true;
  } catch (const std::exception& e) {
    // The elements parsed before the error stay: the alarm model reads them.
    errMsg = e.what();
    return false;
  }
}

}  // namespace quintrelo
