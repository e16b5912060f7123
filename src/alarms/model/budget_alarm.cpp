/*
 * Fills a budget item from its element and forecast entries, and gives the base class's evaluation
 * the rule for when an entry's sum has reached the payment amount, with Einnahme choosing the
 * direction.
 */
#include "alarms/model/budget_alarm.h"

namespace quintrelo {

void TBudgetAlarm::AddPrognose(TDatum datum, TBetrag summe) {
  Prognosen.push_back(TBudgetPrognose{datum, summe});
}

void TBudgetAlarm::LoadFields(const TXMLContent& node) {
  Desc = ReadText(node, "DESC");
  Einnahme = node.ReadBool("EINNAHME");
  Zahlungsbetrag = ReadAmount(node, "ZAHLUNGSBETRAG");
}

void TBudgetAlarm::LoadPrognose(const TXMLContent& prognose) {
  const TDatum datum = ReadDatum(prognose, "DATUM");
  AddPrognose(datum, ReadAmount(prognose, "SUMME"));
}

const std::string* TBudgetAlarm::Judge(const TBudgetPrognose& entry) const {
  // Both comparisons count equality. With Zahlungsbetrag 500, an entry of exactly 500 is in alarm
  // for an income budget and for an expense budget alike.
  const bool reached = Einnahme ? entry.Summe >= Zahlungsbetrag : entry.Summe <= Zahlungsbetrag;
  return reached ? &Desc : nullptr;
}

std::string TBudgetAlarm::HashHead() const {
  return Desc + FlagText(Einnahme) + BetragToStr(2, Zahlungsbetrag);
}

std::string TBudgetAlarm::HashAmount(const TBudgetPrognose& entry) const {
  return FloatToStr(entry.Summe);
}

}  // namespace quintrelo
