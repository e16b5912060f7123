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
#include "support/model_answers.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quintrelo;
  const std::string markup(reinterpret_cast<const char*>(data), size);
  // Containers are the container targets' business.
  if (TRUPFile::IsRUP(markup)) {
    return 0;
  }
  test_support::WriteFile(fuzz::SandboxDataDir() + "alarm.rup", markup);

  TAlarm model;
  int changes = 0;
  model.OnChange = [&changes](TAlarm&) { ++changes; };
  fuzz::RefreshAbortable(model);
  FUZZ_CHECK(changes <= 1);
  const fuzz::ModelAnswers answers = fuzz::CheckedAnswers(model);

  fuzz::RefreshAbortable(model);
  FUZZ_CHECK(changes <= 1 && fuzz::CheckedAnswers(model) == answers);
  return 0;
}
