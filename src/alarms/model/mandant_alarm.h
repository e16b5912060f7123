#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "alarms/model/alarm_item.h"
#include "alarms/model/budget_alarm.h"
#include "alarms/model/konto_alarm.h"
#include "alarms/model/owned_list.h"
#include "alarms/model/terminbuch_alarm.h"
#include "documents/markup/xml_content.h"
#include "tools/date/datum.h"

namespace quintrelo {

// One client ("MANDANT") of the alarm file, shown as one tab page: its name,
// look-ahead and details flag, and its watched accounts, scheduled bookings
// and budgets, which it owns.
class TMandantAlarm {
 public:
  TMandantAlarm() = default;
  ~TMandantAlarm();
  TMandantAlarm(const TMandantAlarm&) = delete;
  TMandantAlarm& operator=(const TMandantAlarm&) = delete;

  // Frees the items; the client's own values stay.
  void Clear();
  // Reads the client's values and items from its element. A conversion
  // error, or a value node where an item element must be a container
  // (EInvalidCast), leaves at once: the items appended before stay.
  bool Load(const TXMLContent& node);
  // Evaluates every item against today plus the look-ahead days.
  void Evaluate(TDatum today);
  // Appends the line of every item in alarm, accounts first, then scheduled
  // bookings, then budgets; with Details off it stops as soon as Lines holds
  // a line.
  void GetAlarmText(TStrings& lines) const;
  // 32 raw bytes.
  std::string GetHash() const;
  TMandantAlarm& AsMandant() { return *this; }

  // The item lists; an index must lie within 0 .. Count - 1.
  void AddKonto(std::unique_ptr<TKontoAlarm> konto);
  const TKontoAlarm& GetKonto(std::int32_t index) const;
  std::int32_t KontoCount() const;
  void AddTerminbuchung(std::unique_ptr<TTerminbuchAlarm> terminbuchung);
  const TTerminbuchAlarm& GetTerminbuchung(std::int32_t index) const;
  std::int32_t TerminbuchungCount() const;
  void AddBudget(std::unique_ptr<TBudgetAlarm> budget);
  const TBudgetAlarm& GetBudget(std::int32_t index) const;
  std::int32_t BudgetCount() const;

  TOwnedList<TKontoAlarm> Konten;
  TOwnedList<TTerminbuchAlarm> Terminbuchungen;
  TOwnedList<TBudgetAlarm> Budgets;
  // The client's name, ISO-8859-1 as the file holds it; the tab's caption.
  std::string Bez;
  // List every item in alarm, or only the first one.
  bool Details = false;
  // Look-ahead in days.
  std::int32_t Tage = 0;
  // Handed to the client's tab page; part of the fingerprint.
  std::int32_t Cap = 0;

 private:
  template <typename TItem>
  void LoadItems(const TXMLContent& list, const std::string& itemName,
                 void (TMandantAlarm::*add)(std::unique_ptr<TItem>));
};

}  // namespace quintrelo
