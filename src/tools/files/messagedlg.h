#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace quintrelo {

// The vocabulary of the standard message dialog.
enum TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : std::uint8_t {
  mbYes,
  mbNo,
  mbOK,
  mbCancel,
  mbAbort,
  mbRetry,
  mbIgnore,
  mbAll,
  mbNoToAll,
  mbYesToAll,
  mbHelp,
  mbClose
};

// A button set: one bit per button, so Yes + No is 3 and Retry + Cancel is 40.
using TMsgDlgButtons = std::uint16_t;

constexpr TMsgDlgButtons MsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
  TMsgDlgButtons set = 0;
  for (const TMsgDlgBtn button : buttons) {
    set = static_cast<TMsgDlgButtons>(set | (1u << button));
  }
  return set;
}

constexpr bool HasButton(TMsgDlgButtons set, TMsgDlgBtn button) {
  return (set >> button) & 1u;
}

// The button that closed a dialog.
using TModalResult = std::int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;
inline constexpr TModalResult mrClose = 11;

struct MessageDlgRequest {
  std::string Caption;
  std::string Text;
  TMsgDlgType DlgType = mtInformation;
  TMsgDlgButtons Buttons = 0;
  std::int32_t HelpCtx = 0;
};

// Shows a request modally and returns the button chosen. The GUI installs
// one that opens a real dialog; tests install a scripted answerer.
using MessageDlgHandler = std::function<TModalResult(const MessageDlgRequest&)>;

// Installs the handler and returns the one it replaces. An empty handler
// means that no one can be asked, and every dialog counts as cancelled.
MessageDlgHandler SetMessageDlgHandler(MessageDlgHandler handler);

// The one way in which the system's own code shows a modal message box.
// `owner` is accepted for the callers' sake and not used.
TModalResult ShowMessageDlg(const void* owner, const std::string& caption, const std::string& text,
                            TMsgDlgType dlgType, TMsgDlgButtons buttons, std::int32_t helpCtx);

}  // namespace quintrelo
