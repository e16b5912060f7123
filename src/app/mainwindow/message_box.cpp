#include "app/mainwindow/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

namespace quintrelo {

namespace {

struct ButtonMapping {
  TMsgDlgBtn button;
  QMessageBox::StandardButton standard;
  TModalResult result;
};

// The toolkit has no "All" button of its own; it is the only one given a
// caption here.
constexpr std::array<ButtonMapping, 11> kStandardButtons{{
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll},
    {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrNone},
    {mbClose, QMessageBox::Close, mrClose},
}};

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return QMessageBox::Warning;
    case mtError:
      return QMessageBox::Critical;
    case mtInformation:
      return QMessageBox::Information;
    case mtConfirmation:
      return QMessageBox::Question;
    case mtCustom:
      break;
  }
  return QMessageBox::NoIcon;
}

TModalResult ResultOf(const QMessageBox& box, const QAbstractButton* allButton) {
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) {
    return mrCancel;
  }
  if (clicked == allButton) {
    return mrAll;
  }
  for (const ButtonMapping& mapping : kStandardButtons) {
    if (box.button(mapping.standard) == clicked) {
      return mapping.result;
    }
  }
  return mrCancel;
}

// Texts break lines with CR, LF or both; the box understands only LF.
QString DisplayText(const std::string& text) {
  QString display = QString::fromUtf8(text);
  display.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return display;
}

}  // namespace

TModalResult ShowMessageBox(const MessageDlgRequest& request) {
  QMessageBox box(IconOf(request.DlgType), QString::fromUtf8(request.Caption),
                  DisplayText(request.Text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  for (const ButtonMapping& mapping : kStandardButtons) {
    if (HasButton(request.Buttons, mapping.button)) {
      box.addButton(mapping.standard);
    }
  }
  const QAbstractButton* allButton =
      HasButton(request.Buttons, mbAll)
          ? box.addButton(QMessageBox::tr("All"), QMessageBox::AcceptRole)
          : nullptr;
  box.exec();
  return ResultOf(box, allButton);
}

void InstallMessageBoxHandler() {
  SetMessageDlgHandler(ShowMessageBox);
}

}  // namespace quintrelo
