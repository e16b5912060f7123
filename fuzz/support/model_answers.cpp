/*
 * Runs one model refresh while turning its expected exceptions into message text, and collects
 * what the window and reminder read from the model, checking fingerprint sizes and line encoding
 * on the way; the targets compare two such answers.
 */
#include "support/model_answers.h"

#include "fuzz_check.h"
#include "tools/errors/errors.h"

namespace quintrelo::fuzz {

namespace {

// Lines are ISO-8859-1 text in UTF-8: ASCII bytes, or the two bytes of a
// character from U+0080 to U+00FF.
bool IsLatin1InUtf8(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(line[i]);
    if (byte < 0x80) {
      continue;
    }
    // Only 0xC2 and 0xC3 lead the code points U+0080 to U+00FF; ++i moves to the next byte, which
    // must be a continuation byte 10xxxxxx, so "ä" as C3 A4 passes and a lead byte at the end
    // fails.
    if ((byte != 0xC2 && byte != 0xC3) || ++i == line.size() ||
        (static_cast<std::uint8_t>(line[i]) & 0xC0) != 0x80) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> RefreshAbortable(TAlarm& model, TDatum today) {
  try {
    FUZZ_CHECK(model.Refresh(today));
  } catch (const EConvertError& error) {
    return error.what();
  } catch (const EInvalidCast& error) {
    return error.what();
  } catch (const Exception& error) {
    // Any other exception is accepted only if it is the too-many-clients error.
    FUZZ_CHECK(error.Message() == TAlarm::kTooManyMandanten);
    return error.what();
  }
  return std::nullopt;
}

ModelAnswers CheckedAnswers(const TAlarm& model) {
  ModelAnswers answers{model.GetHash(), {}, {}, {}};
  FUZZ_CHECK(answers.hash.size() == (model.MandantCount() > 0 ? 32u : 0u));
  for (std::int32_t index = 0; index < model.MandantCount(); ++index) {
    const TMandantAlarm& mandant = model.GetMandant(index);
    FUZZ_CHECK(mandant.GetHash().size() == 32);
    TStrings lines;
    mandant.GetAlarmText(lines);
    for (const std::string& line : lines) {
      FUZZ_CHECK(IsLatin1InUtf8(line));
    }
    answers.names.push_back(mandant.Bez);
    answers.caps.push_back(mandant.Cap);
    answers.lines.push_back(std::move(lines));
  }
  return answers;
}

}  // namespace quintrelo::fuzz
