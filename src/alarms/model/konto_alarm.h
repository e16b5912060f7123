#pragma once

#include <string>

#include "alarms/model/alarm_item.h"
#include "alarms/model/prognosen.h"
#include "tools/text/amount.h"

namespace quintrelo {

// An account ("KONTO") whose forecast balance may reach a lower or an upper
// threshold, each switched on separately. Its description is that of the
// threshold an entry reached last during the evaluation.
class TKontoAlarm final : public TAlarmItem<TKontoPrognose> {
 public:
  TKontoAlarm& AsKonto() { return *this; }
  void AddPrognose(TDatum datum, TBetrag saldo);

  std::string DescMin;
  std::string DescMax;
  bool AlarmMin = false;
  bool AlarmMax = false;
  TBetrag AlarmBetragMin = 0;
  TBetrag AlarmBetragMax = 0;

 private:
  void LoadFields(const TXMLContent& node) override;
  void LoadPrognose(const TXMLContent& prognose) override;
  const std::string* Judge(const TKontoPrognose& entry) const override;
  std::string HashHead() const override;
  std::string HashAmount(const TKontoPrognose& entry) const override;
};

}  // namespace quintrelo
