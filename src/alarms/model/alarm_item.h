#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "alarms/model/element_reading.h"
#include "alarms/model/fingerprint.h"
#include "documents/markup/xml_content.h"
#include "tools/date/datum.h"
#include "tools/text/charset.h"

namespace quintrelo {

// The lines of a client's tab page, UTF-8.
using TStrings = std::vector<std::string>;

// What the three watched items (account, scheduled booking, budget) have in
// common: a list of forecast entries of the record type TPrognose, each with
// a date and an alarm flag, and the description shown while an entry is in
// alarm. The items differ only in their own values, in the rule that judges
// an entry and in their part of the fingerprint text.
template <typename TPrognose>
class TAlarmItem {
 public:
  TAlarmItem() = default;
  virtual ~TAlarmItem() = default;
  TAlarmItem(const TAlarmItem&) = delete;
  TAlarmItem& operator=(const TAlarmItem&) = delete;

  // The index of the last entry, -1 when there is none.
  std::int32_t PrognoseHigh() const { return static_cast<std::int32_t>(Prognosen.size()) - 1; }

  // Reads the item's own values, then every "PROGNOSE" container among the
  // element's children; "PROGNOSE" value nodes give no entry. A conversion
  // error leaves the entries appended before it.
  bool Load(const TXMLContent& node) {
    LoadFields(node);
    ForEachContainerNamed(node, "PROGNOSE",
                          [this](const TXMLContent& prognose) { LoadPrognose(prognose); });
    return true;
  }

  // Rewrites every entry's flag. The limit day itself counts, and there is
  // no lower bound: an entry in the past is judged like any other. The
  // description becomes that of the last entry in alarm, copied once after
  // the walk: a description may be megabytes long, and entries many.
  void Evaluate(TDatum limit) {
    const std::string* shown = nullptr;
    for (TPrognose& entry : Prognosen) {
      const bool afterLimit = CompareDatum(entry.Datum, limit) > 0;
      const std::string* desc = afterLimit ? nullptr : Judge(entry);
      entry.Alarm = desc != nullptr;
      if (entry.Alarm) {
        shown = desc;
      }
    }
    if (shown != nullptr) {
      Desc = *shown;
    }
  }

  // 32 raw bytes, or the empty text when the fingerprint text is empty.
  void GetHash(std::string& hash) const {
    std::string text = HashHead();
    for (const TPrognose& entry : Prognosen) {
      text += DatumToStr(entry.Datum) + HashAmount(entry) + FlagText(entry.Alarm);
    }
    hash = Fingerprint(text);
  }

  // One line, the description, when any entry is in alarm; also when the
  // description is empty.
  void AddAlarmText(TStrings& lines) const {
    if (std::any_of(Prognosen.begin(), Prognosen.end(),
                    [](const TPrognose& entry) { return entry.Alarm; })) {
      lines.push_back(Latin1ToUtf8(Desc));
    }
  }

  // In the order of the file.
  std::vector<TPrognose> Prognosen;
  // ISO-8859-1, as the file holds it.
  std::string Desc;

 private:
  virtual void LoadFields(const TXMLContent& node) = 0;
  // Reads one "PROGNOSE" container and appends its entry.
  virtual void LoadPrognose(const TXMLContent& prognose) = 0;
  // The description that an entry dated up to the limit shows while it is in
  // alarm; nullptr when it is not in alarm.
  virtual const std::string* Judge(const TPrognose& entry) const = 0;
  // The item's own values as they open the fingerprint text.
  virtual std::string HashHead() const = 0;
  // The entry's amount as it stands in the fingerprint text after its date.
  virtual std::string HashAmount(const TPrognose& entry) const = 0;
};

}  // namespace quintrelo
