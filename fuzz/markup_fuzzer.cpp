// Any text through the markup parser and then every typed reader on every
// element it made: a text may be refused with a message, but nothing may
// crash, hang or raise anything but the date reader's conversion error.

#include <cstddef>
#include <cstdint>
#include <string>

#include "documents/markup/xml_doc.h"
#include "fuzz_check.h"
#include "tools/errors/errors.h"

namespace {

using quintrelo::TXMLContent;

void ReadEveryChild(const TXMLContent& parent) {
  for (const auto& child : parent.Children) {
    std::string text;
    parent.ReadString(child->Name, text);
    parent.ReadInteger(child->Name);
    parent.ReadBool(child->Name);
    quintrelo::TDatum date{};
    try {
      parent.ReadDate(child->Name, date);
    } catch (const quintrelo::EConvertError&) {
      // A date text that passes the date test but does not convert.
    }
    if (const auto* content = dynamic_cast<const TXMLContent*>(child.get())) {
      ReadEveryChild(*content);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  quintrelo::TXMLDoc doc;
  std::string errMsg = "left over";
  const bool parsed = doc.LoadFromString(text, errMsg);
  FUZZ_CHECK(parsed == errMsg.empty());
  ReadEveryChild(doc);
  return 0;
}
