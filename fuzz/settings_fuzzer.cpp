// A hand-edited "settings.ini": the readers, the reminder schedule's load
// (which writes missing defaults) and its save must take any file, and every
// file they write must read back unchanged.
//
// One allowance: "Letzte" is written cut after its 15th digit, so a value
// read back may lie one unit of that digit below and a later save may write
// it so. Apart from that digit, a reload and a save change nothing.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/reminder/erinnerung.h"
#include "app/settings/ini_document.h"
#include "app/settings/settings.h"
#include "fuzz_check.h"
#include "support/fixed_clock.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"
#include "tools/date/clock.h"

namespace {

using namespace quintrelo;

const std::string kSection = "Alarm";

bool RendersItself(const std::string& text) {
  return IniDocument::Parse(text).Render() == text;
}

// Within two units of the 15th digit, the leading zero of a value below 1
// counting as a digit.
bool SameLetzte(TDateTime a, TDateTime b) {
  return std::fabs(a - b) <= std::max(std::fabs(a), 1.0) * 2e-14;
}

// The fields of a schedule that outlive it.
struct Schedule {
  TDateTime letzte = 0;
  std::uint8_t turnus = 0;
  std::int32_t nummer = 0;
  std::string hash;
};

Schedule FieldsOf(const TErinnerung& schedule) {
  return {schedule.Letzte, schedule.Turnus, schedule.Nummer, schedule.Hash};
}

bool SameSchedule(const Schedule& a, const Schedule& b) {
  return SameLetzte(a.letzte, b.letzte) && a.turnus == b.turnus && a.nummer == b.nummer &&
         a.hash == b.hash;
}

std::string WithoutLetzte(const std::string& text) {
  IniDocument document = IniDocument::Parse(text);
  document.SetValue(kSection, "Letzte", "");
  return document.Render();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Letzte falls back on "now"; a fixed now keeps the runs deterministic.
  static const test_support::FixedClock clock(45444.4375);  // 1 June 2024, 10:30
  InstallClock(&clock);
  const std::string path = fuzz::SandboxAppDir() + "settings.ini";
  const std::string handEdited(reinterpret_cast<const char*>(data), size);
  test_support::WriteFile(path, handEdited);

  const std::string letzte = ReadSettingString(kSection, "Letzte", "", false);
  const std::int32_t turnus = ReadSettingInteger(kSection, "Turnus", 1, false);
  const std::int32_t nummer = ReadSettingInteger(kSection, "Nummer", 1, false);
  const std::string hash = ReadSettingString(kSection, "Hash", "", false);

  // Each schedule saves when it ends, as the program's does at exit.
  Schedule loaded;
  {
    const TErinnerung schedule;
    // Loading writes only missing defaults; a file it left alone is the
    // user's and may look like anything.
    const std::string afterLoad = test_support::ReadFile(path);
    FUZZ_CHECK(afterLoad == handEdited || RendersItself(afterLoad));
    FUZZ_CHECK(schedule.Turnus == static_cast<std::uint8_t>(turnus) && schedule.Nummer == nummer);
    FUZZ_CHECK(ReadSettingString(kSection, "Letzte", "", false) == letzte);
    FUZZ_CHECK(ReadSettingString(kSection, "Hash", "", false) == hash);
    loaded = FieldsOf(schedule);
  }
  const std::string saved = test_support::ReadFile(path);
  FUZZ_CHECK(RendersItself(saved));

  Schedule reloaded;
  {
    const TErinnerung schedule;
    FUZZ_CHECK(test_support::ReadFile(path) == saved);
    reloaded = FieldsOf(schedule);
  }
  FUZZ_CHECK(SameSchedule(loaded, reloaded));
  FUZZ_CHECK(WithoutLetzte(test_support::ReadFile(path)) == WithoutLetzte(saved));
  return 0;
}
