/*
 * Reads a scheduled booking from its alarm-file node, with the description from DESC and one
 * forecast entry per DATUM date, and answers both judging and hashing with that description alone.
 */
#include "alarms/model/terminbuch_alarm.h"

namespace quintrelo {

void TTerminbuchAlarm::AddPrognose(TDatum datum) {
  // Only the date is set; the entry's Alarm stays false.
  Prognosen.push_back(TTerminbuchPrognose{datum});
}

void TTerminbuchAlarm::LoadFields(const TXMLContent& node) {
  Desc = ReadText(node, "DESC");
}

void TTerminbuchAlarm::LoadPrognose(const TXMLContent& prognose) {
  AddPrognose(ReadDatum(prognose, "DATUM"));
}

const std::string* TTerminbuchAlarm::Judge(const TTerminbuchPrognose&) const {
  // The same text comes back for any entry, whatever its date.
  return &Desc;
}

std::string TTerminbuchAlarm::HashHead() const {
  return Desc;
}

// A booking's entries carry no amount.
std::string TTerminbuchAlarm::HashAmount(const TTerminbuchPrognose&) const {
  return {};
}

}  // namespace quintrelo
