#include "tools/files/wholefile.h"

#include "tools/errors/errors.h"
#include "tools/files/file_content.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {

namespace {

bool AskToRetry(const std::string& fileName) {
  const std::string message = "Die Datei \"" + fileName + "\" kann nicht gelesen werden.";
  return ShowMessageDlg(nullptr, "Fehler beim Lesezugriff", message, mtError,
                        MsgDlgButtons({mbRetry, mbCancel}), 0) != mrCancel;
}

}  // namespace

void ReadWholeFile(const std::string& fileName, bool& ok, std::string& text,
                   const SizeLimit& limit) {
  ok = false;
  text.clear();
  for (;;) {
    try {
      text = ReadFileContent(fileName, ShortRead::KeepWhatWasRead, limit);
      ok = true;
      return;
    } catch (const EFileTooLarge&) {
      // Not a failed read: the file is refused for its size, and the caller
      // says so.
      throw;
    } catch (const std::exception&) {
      // Whatever the cause, the user decides whether to try again.
    }
    if (!AskToRetry(fileName)) {
      return;
    }
  }
}

}  // namespace quintrelo
