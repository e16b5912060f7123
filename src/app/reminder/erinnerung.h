#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/date/datetime.h"

namespace quintrelo {

// The reminder schedule: when the hidden main window reopens by itself. Its
// state lives in section "Alarm" of "settings.ini".
class TErinnerung {
 public:
  // Loads the schedule. An error of the settings file makes construction
  // fail, so a half-loaded state is never saved.
  TErinnerung();
  // Saves the schedule unless the last save already wrote this very state.
  // A destructor cannot pass an error on, so a failed save here is dropped;
  // "settings.ini" then keeps its last complete state. Call Save first
  // wherever an error can still be shown.
  ~TErinnerung();
  TErinnerung(const TErinnerung&) = delete;
  TErinnerung& operator=(const TErinnerung&) = delete;

  void Load();
  // Writes the four values in one rewrite of the file.
  void Save();

  // Takes the values in memory as the schedule's complete state. Its users
  // call this once a change of theirs is done; Load and Save do it too.
  void Settle();
  // Saves the complete state as of the last Settle, without a change still
  // under way: for exit(), which the platform may call in the middle of an
  // event. It touches nothing but that copy and the settings file.
  void SaveSettled();

  // The next reminder time; 0 when there is none.
  TDateTime NextTime() const;
  // Letzte := now, in memory only.
  void MarkReminded();

  // The last reminder time.
  TDateTime Letzte = 0;
  // 0 never, 1 daily at hour Nummer, 2 hourly, 3 every Nummer hours,
  // 4 every Nummer days; any other value never.
  std::uint8_t Turnus = 0;
  std::int32_t Nummer = 0;
  // The fingerprint of the alarm state at the last reminder that opened the
  // window, as raw bytes; empty when there is none.
  std::string Hash;

 private:
  // The four values as "settings.ini" holds them, in the order of the keys.
  using StoredTexts = std::array<std::string, 4>;
  StoredTexts ToStoredTexts() const;

  StoredTexts settled_;
  // What the last successful save wrote.
  std::optional<StoredTexts> saved_;
};

}  // namespace quintrelo
