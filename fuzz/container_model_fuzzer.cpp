// Any bytes as the compressed stream of a valid "RUP1.0" alarm file:
// enciphered with the container key, under the digest of the decoder's
// text, written as "alarm.rup" and refreshed by the alarm model. The model
// must give exactly what it gives for that text written plain: the same
// clients, fingerprints and alarm lines, or the same error. A stream the
// decoder refuses counts as an empty text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "alarms/model/alarm.h"
#include "documents/container/rup_file.h"
#include "fuzz_check.h"
#include "support/container_frame.h"
#include "support/long_texts.h"
#include "support/model_answers.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"

namespace {

using namespace quintrelo;

struct Outcome {
  std::optional<std::string> error;
  fuzz::ModelAnswers answers;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A fresh model's first refresh of FILE as "alarm.rup".
Outcome OutcomeOf(const std::string& file) {
  test_support::WriteFile(fuzz::SandboxDataDir() + "alarm.rup", file);
  TAlarm model;
  Outcome outcome;
  outcome.error = fuzz::RefreshAbortable(model);
  outcome.answers = fuzz::CheckedAnswers(model);
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string stream(reinterpret_cast<const char*>(data), size);
  fuzz::CutLongText(stream);
  std::string text;
  fuzz::DecodedText(stream, text);
  // Written plain, such a text would be read as a container itself.
  if (TRUPFile::IsRUP(text)) {
    return 0;
  }
  const Outcome fromContainer = OutcomeOf(fuzz::FramedContainer(fuzz::TextDigest(text), stream));
  FUZZ_CHECK(fromContainer == OutcomeOf(text));
  return 0;
}
