// Any markup as "alarm.rup" through the alarm model's own road: Refresh
// loads the file, reads the clients and evaluates them against a fixed
// day; then every client's fingerprint and alarm lines, as the window and
// the reminder ask for them. A refresh may end in a conversion or cast
// error, or at too many clients, after which the model must still answer.
// A second Refresh of the unchanged file changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "alarms/model/alarm.h"
#include "documents/container/rup_file.h"
#include "fuzz_check.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"
#include "tools/errors/errors.h"

namespace {

using namespace quintrelo;

constexpr TDatum kToday{1, 6, 2024};

// The refresh is aborted, as the program's error dialog would report.
void RefreshAbortable(TAlarm& model) {
  try {
    FUZZ_CHECK(model.Refresh(kToday));
  } catch (const EConvertError&) {
  } catch (const EInvalidCast&) {
  } catch (const Exception& error) {
    FUZZ_CHECK(error.Message() == TAlarm::kTooManyMandanten);
  }
}

// Lines are ISO-8859-1 text in UTF-8: ASCII bytes, or the two bytes of a
// character from U+0080 to U+00FF.
bool IsLatin1InUtf8(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (byte < 0x80) {
      continue;
    }
    if ((byte != 0xC2 && byte != 0xC3) || ++i == line.size() ||
        (static_cast<std::uint8_t>(line[i]) & 0xC0) != 0x80) {
      return false;
    }
  }
  return true;
}

void CheckAnswers(const TAlarm& model) {
  FUZZ_CHECK(model.GetHash().size() == (model.MandantCount() > 0 ? 32u : 0u));
  for (std::int32_t index = 0; index < model.MandantCount(); ++index) {
    const TMandantAlarm& mandant = model.GetMandant(index);
    FUZZ_CHECK(mandant.GetHash().size() == 32);
    TStrings lines;
    mandant.GetAlarmText(lines);
    for (const std::string& line : lines) {
      FUZZ_CHECK(IsLatin1InUtf8(line));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string markup(reinterpret_cast<const char*>(data), size);
  // Containers are the container targets' business.
  if (TRUPFile::IsRUP(markup)) {
    return 0;
  }
  test_support::WriteFile(fuzz::SandboxDataDir() + "alarm.rup", markup);

  TAlarm model;
  int changes = 0;
  model.OnChange = [&changes](TAlarm&) { ++changes; };
  RefreshAbortable(model);
  FUZZ_CHECK(changes <= 1);
  CheckAnswers(model);

  const std::string hash = model.GetHash();
  RefreshAbortable(model);
  FUZZ_CHECK(changes <= 1 && model.GetHash() == hash);
  return 0;
}
