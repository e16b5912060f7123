#include "documents/markup/xml_doc.h"

#include <utility>

#include "documents/container/rup_file.h"
#include "tools/files/wholefile.h"

namespace quintrelo {

bool TXMLDoc::LoadFromFile(const std::string& fileName, std::string& errMsg) {
  bool ok = false;
  std::string text;
  ReadWholeFile(fileName, ok, text);
  if (!ok) {
    errMsg = "Das Laden der Datei war nicht erfolgreich.";
    return false;
  }
  if (TRUPFile::IsRUP(text) && !TRUPFile().Unpack(text, errMsg)) {
    return false;
  }
  return LoadFromString(std::move(text), errMsg);
}

}  // namespace quintrelo
