// Any text through the markup parser and then every typed reader on every
// element it made: a text may be refused with a message, but nothing may
// crash, hang or raise anything but the date reader's conversion error. The
// parser must also make of the text exactly what the reference copy of the
// tests makes of it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "documents/markup/parser_comparison.h"
#include "documents/markup/xml_doc.h"
#include "fuzz_check.h"
#include "tools/errors/errors.h"

namespace {

using quintrelo::TXMLContent;

// The reference scans an element's content again at every level of nesting;
// on longer texts its time would hide the parser's.
constexpr std::size_t kReferenceLimit = 64 * 1024;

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
  if (size <= kReferenceLimit) {
    const std::string difference =
        quintrelo::reference::LoadDifference(text) + quintrelo::reference::CutDifference(text);
    if (!difference.empty()) {
      std::fprintf(stderr, "%s\n", difference.c_str());
    }
    FUZZ_CHECK(difference.empty());
  }
  return 0;
}
