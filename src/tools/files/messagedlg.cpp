/*
 * Keeps one process-wide dialog handler, created empty on first use, and routes every message
 * dialog through it; with none installed, a dialog answers as cancelled without asking anyone.
 */
#include "tools/files/messagedlg.h"

#include <utility>

namespace quintrelo {

namespace {

MessageDlgHandler& InstalledHandler() {
  static MessageDlgHandler handler;
  return handler;
}

}  // namespace

MessageDlgHandler SetMessageDlgHandler(MessageDlgHandler handler) {
  // The replaced handler goes back to the caller.
  return std::exchange(InstalledHandler(), std::move(handler));
}

TModalResult ShowMessageDlg(const void* /*owner*/, const std::string& caption,
                            const std::string& text, TMsgDlgType dlgType, TMsgDlgButtons buttons,
                            std::int32_t helpCtx) {
  const MessageDlgHandler& handler = InstalledHandler();
  if (!handler) {
    return mrCancel;
  }
  return handler({caption, text, dlgType, buttons, helpCtx});
}

}  // namespace quintrelo
