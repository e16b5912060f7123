/*
 * Fills an account item from its element and forecast entries, and gives the base class's
 * evaluation the rule that tests an entry's balance against the two separately switched
 * thresholds.
 */
#include "alarms/model/konto_alarm.h"

namespace quintrelo {

void TKontoAlarm::AddPrognose(TDatum datum, TBetrag saldo) {
  Prognosen.push_back(TKontoPrognose{datum, saldo});
}

void TKontoAlarm::LoadFields(const TXMLContent& node) {
  DescMin = ReadText(node, "DESCMIN");
  DescMax = ReadText(node, "DESCMAX");
  AlarmMin = node.ReadBool("ALARMMIN");
  AlarmMax = node.ReadBool("ALARMMAX");
  AlarmBetragMin = ReadAmount(node, "ALARMBETRAGMIN");
  AlarmBetragMax = ReadAmount(node, "ALARMBETRAGMAX");
}

void TKontoAlarm::LoadPrognose(const TXMLContent& prognose) {
  const TDatum datum = ReadDatum(prognose, "DATUM");
  AddPrognose(datum, ReadAmount(prognose, "SALDO"));
}

// The lower threshold goes first: a balance that reaches both takes DescMin.
const std::string* TKontoAlarm::Judge(const TKontoPrognose& entry) const {
  // The thresholds count themselves. With AlarmMin on and AlarmBetragMin 100, a balance of exactly
  // 100 is in alarm.
  if (AlarmMin && entry.Saldo <= AlarmBetragMin) {
    return &DescMin;
  }
  if (AlarmMax && entry.Saldo >= AlarmBetragMax) {
    return &DescMax;
  }
  return nullptr;
}

std::string TKontoAlarm::HashHead() const {
  return DescMin + DescMax + FlagText(AlarmMin) + FlagText(AlarmMax) +
         BetragToStr(2, AlarmBetragMin) + BetragToStr(2, AlarmBetragMax);
}

std::string TKontoAlarm::HashAmount(const TKontoPrognose& entry) const {
  // The balance enters the fingerprint text as its float text, while HashHead writes the
  // thresholds with BetragToStr to 2 places.
  return FloatToStr(entry.Saldo);
}

}  // namespace quintrelo
