#include "app/reminder/erinnerung.h"

#include <cmath>

#include "app/reminder/letzte_text.h"
#include "app/settings/settings.h"
#include "tools/date/clock.h"
#include "tools/text/hex.h"

namespace quintrelo {

namespace {

// Plain characters: the save at exit() must not meet destroyed strings.
constexpr char kSection[] = "Alarm";
constexpr char kLetzteKey[] = "Letzte";
constexpr char kTurnusKey[] = "Turnus";
constexpr char kNummerKey[] = "Nummer";
constexpr char kHashKey[] = "Hash";

// The kinds of schedule that have a next time; every other Turnus has none.
enum Kind : std::uint8_t { kDailyAtHour = 1, kHourly = 2, kEveryHours = 3, kEveryDays = 4 };

}  // namespace

TErinnerung::TErinnerung() {
  Load();
}

TErinnerung::~TErinnerung() {
  try {
    if (saved_ != ToStoredTexts()) {
      Save();
    }
  } catch (...) {
    // Nothing is left to report to; every write replaces the file whole, so
    // the file still holds the state of the last successful save.
  }
}

void TErinnerung::Load() {
  SettingsSection alarm(kSection);
  if (!TryTextToLetzte(alarm.ReadString(kLetzteKey, "", false), Letzte)) {
    Letzte = Now();
  }
  Turnus = static_cast<std::uint8_t>(alarm.ReadInteger(kTurnusKey, 1, true));
  Nummer = alarm.ReadInteger(kNummerKey, 1, true);
  Hash = HexToStr(alarm.ReadString(kHashKey, "", false));
  alarm.Save();
  Settle();
}

void TErinnerung::Save() {
  Settle();
  SaveSettled();
}

void TErinnerung::Settle() {
  settled_ = ToStoredTexts();
}

void TErinnerung::SaveSettled() {
  saved_.reset();
  SettingsSection alarm(kSection);
  alarm.WriteString(kLetzteKey, settled_[0]);
  alarm.WriteString(kTurnusKey, settled_[1]);
  alarm.WriteString(kNummerKey, settled_[2]);
  alarm.WriteString(kHashKey, settled_[3]);
  alarm.Save();
  saved_ = settled_;
}

TErinnerung::StoredTexts TErinnerung::ToStoredTexts() const {
  return {LetzteToText(Letzte), std::to_string(Turnus), std::to_string(Nummer), StrToHex(Hash)};
}

TDateTime TErinnerung::NextTime() const {
  switch (Turnus) {
    case kDailyAtHour: {
      const auto hour = static_cast<std::uint16_t>(Nummer);
      if (hour >= 24) {
        return 0;
      }
      // Always the day after Letzte: Letzte is the reminder that just fell due.
      return std::trunc(Letzte + 1) + hour / 24.0;
    }
    case kHourly:
      return Letzte + 1.0 / 24;
    case kEveryHours:
      return Letzte + Nummer / 24.0;
    case kEveryDays:
      return Letzte + Nummer;
    default:
      return 0;
  }
}

void TErinnerung::MarkReminded() {
  Letzte = Now();
}

}  // namespace quintrelo
