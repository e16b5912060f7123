#include <string>

#include "documents/markup/xml_doc.h"
#include "peers/expat_peer.h"
#include "rows.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/timing.h"

namespace quintrelo::bench {
namespace {

bool OurParse(const std::string& text) {
  TXMLDoc doc;
  std::string errMsg;
  return doc.LoadFromString(text, errMsg);
}

}  // namespace

// Ours builds the document tree (and frees it again); expat only checks the
// text, with no handler to call.
void MarkupRows(const std::string& inputs) {
  const std::string text = ReadInput(inputs, "alarm_1m.xml");
  Require(OurParse(text), "our parser takes alarm_1m.xml");
  Require(ExpatParse(text), "expat takes alarm_1m.xml");
  const PairTimes times = TimePair([&] { OurParse(text); }, [&] { ExpatParse(text); });
  Print(ThroughputRow("markup parse into the tree, 1 MB alarm file (expat, no tree)", text.size(),
                      times, 0.5));
}

}  // namespace quintrelo::bench
