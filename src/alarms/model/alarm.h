#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "alarms/model/file_date_time.h"
#include "alarms/model/mandant_alarm.h"
#include "alarms/model/owned_list.h"
#include "documents/markup/xml_content.h"
#include "documents/markup/xml_doc.h"
#include "tools/date/datetime.h"
#include "tools/date/datum.h"

namespace quintrelo {

// The model of the alarm file "alarm.rup" in the data directory. Refresh
// reloads the file when another version stands there and evaluates the
// clients when the file carries a new "VERSION"; then OnChange tells the
// owner. The model owns its document and its clients.
class TAlarm {
 public:
  // Every client gets a tab page, and a tab bar of tens of thousands of tabs
  // takes minutes to build; real files hold a handful of clients. A file
  // with more ends its refresh with kTooManyMandanten.
  static constexpr std::int32_t MaxMandanten = 10000;
  static constexpr const char* kTooManyMandanten = "Es sind zu viele Mandanten vorhanden";

  TAlarm() = default;
  ~TAlarm();
  TAlarm(const TAlarm&) = delete;
  TAlarm& operator=(const TAlarm&) = delete;

  // Empties the document and frees the clients; FileDate, Version and
  // OnChange stay.
  void Clear();
  std::string GetFileName() const;
  // True when the file's time or identity differs from FileDate and
  // FileIdentity, or the file is missing; then both take the new values (0
  // and an empty identity for a missing file), the model is cleared and an
  // existing file loaded into Doc. What the load fails to read stays out of
  // the document without a message.
  bool FileChanged();
  // Reads the "VERSION" and the clients of every "ALARM" container below
  // Root. A "MANDANT" value node (EInvalidCast), the clients' conversion
  // errors and a client beyond MaxMandanten leave at once: the clients
  // appended before stay, Version holds the number read last.
  bool Parse(const TXMLContent& root);
  // The once-a-minute step: reload a changed file, and evaluate it against
  // Today and announce it through OnChange when its "VERSION" is new.
  bool Refresh(TDatum today);
  void Evaluate(TDatum today);
  // 32 raw bytes over the clients' fingerprints; empty without a client.
  std::string GetHash() const;

  std::int32_t MandantCount() const;
  // Index must lie within 0 .. MandantCount() - 1.
  const TMandantAlarm& GetMandant(std::int32_t index) const;
  void AddMandant(std::unique_ptr<TMandantAlarm> mandant);

  // The file's modification time when it was last taken over; 0 while the
  // file is missing.
  TDateTime FileDate = 0;
  // The rest of what told that version apart: its exact time, size, file
  // and status change.
  TFileIdentity FileIdentity;
  // The "VERSION" seen last; survives Clear and every reload.
  double Version = 0;
  // Whether the last Parse met a "VERSION" other than Version.
  bool Changed = false;
  // Called with the model after the evaluation of a new version.
  std::function<void(TAlarm&)> OnChange;
  // In document order.
  TOwnedList<TMandantAlarm> Mandanten;
  TXMLDoc Doc;

 private:
  void ParseAlarm(const TXMLContent& alarm);
};

}  // namespace quintrelo
