#pragma once

#include <string>

#include "alarms/model/alarm_item.h"
#include "alarms/model/prognosen.h"

namespace quintrelo {

// A scheduled booking ("TERMINBUCHUNG"): every day on which it falls due up
// to the limit is in alarm.
class TTerminbuchAlarm final : public TAlarmItem<TTerminbuchPrognose> {
 public:
  TTerminbuchAlarm& AsTerminbuchung() { return *this; }
  void AddPrognose(TDatum datum);

 private:
  void LoadFields(const TXMLContent& node) override;
  void LoadPrognose(const TXMLContent& prognose) override;
  const std::string* Judge(const TTerminbuchPrognose& entry) const override;
  std::string HashHead() const override;
  std::string HashAmount(const TTerminbuchPrognose& entry) const override;
};

}  // namespace quintrelo
