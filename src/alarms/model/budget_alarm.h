#pragma once

#include <string>

#include "alarms/model/alarm_item.h"
#include "alarms/model/prognosen.h"
#include "tools/text/amount.h"

namespace quintrelo {

// A budget ("BUDGET") whose forecast sum reaches its payment amount: at or
// above it for an income budget, at or below it for an expense budget.
class TBudgetAlarm final : public TAlarmItem<TBudgetPrognose> {
 public:
  TBudgetAlarm& AsBudget() { return *this; }
  void AddPrognose(TDatum datum, TBetrag summe);

  bool Einnahme = false;
  TBetrag Zahlungsbetrag = 0;

 private:
  void LoadFields(const TXMLContent& node) override;
  void LoadPrognose(const TXMLContent& prognose) override;
  const std::string* Judge(const TBudgetPrognose& entry) const override;
  std::string HashHead() const override;
  std::string HashAmount(const TBudgetPrognose& entry) const override;
};

}  // namespace quintrelo
