#include "app/mainwindow/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <utility>

#include "tools/text/charset.h"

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

// Messages may quote the alarm file's ISO-8859-1 text or a file name's raw
// bytes beside the program's own UTF-8; each is shown as its characters.
QString DisplayString(const std::string& text) {
  return QString::fromStdString(Utf8OrLatin1ToUtf8(text));
}

// Texts break lines with CR, LF or both; the box understands only LF.
QString DisplayText(const std::string& text) {
  QString display = DisplayString(text);
  display.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return display;
}

}  // namespace

TModalResult ShowMessageBox(const MessageDlgRequest& request) {
  QMessageBox box(IconOf(request.DlgType), DisplayString(request.Caption),
                  DisplayText(request.Text), QMessageBox::NoButton, QApplication::activeWindow());
  // Never rich text: a quoted amount could otherwise draw headings and links.
  box.setTextFormat(Qt::PlainText);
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
