#include <string>

#include "documents/markup/xml_doc.h"
#include "rows.h"
#include "support/container_stages.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/timing.h"

namespace quintrelo::bench {
namespace {

bool OurLoad(const std::string& path) {
  TXMLDoc doc;
  std::string errMsg;
  return doc.LoadFromFile(path, errMsg);
}

}  // namespace

// The whole road of the alarm file from the disk (its page cache) into the
// document tree, against the sum of the peers' stages.
void LoadRows(const std::string& inputs, OpenSsl& openssl) {
  const std::string path = inputs + "/alarm_1m.rup";
  const std::string plain = ReadInput(inputs, "alarm_1m.xml");
  Require(OurLoad(path), "our loader takes alarm_1m.rup");
  const PeerLoad peers(path, plain, openssl);
  const PairTimes times = TimePair([&] { OurLoad(path); }, [&] { peers.Run(); });
  const std::string what = "load of a 1 MB container into the document (peers' stages in turn)";
  Print(ThroughputRow(what, plain.size(), times, 1.0));
  peers.PrintStageTimes(what);
}

}  // namespace quintrelo::bench
