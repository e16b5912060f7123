/*
 * Each reader starts from an empty text or a default date and lets the node's read overwrite it,
 * so an absent value returns that starting value.
 */
#include "alarms/model/element_reading.h"

namespace quintrelo {

std::string ReadText(const TXMLContent& node, const std::string& name) {
  std::string text;
  node.ReadString(name, text);
  return text;
}

TBetrag ReadAmount(const TXMLContent& node, const std::string& name) {
  return StrToBetrag(ReadText(node, name));
}

TDatum ReadDatum(const TXMLContent& node, const std::string& name) {
  TDatum datum;
  node.ReadDate(name, datum);
  return datum;
}

}  // namespace quintrelo
