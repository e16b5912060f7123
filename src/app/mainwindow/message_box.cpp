#include "app/mainwindow/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <array>
#include <utility>

#include "app/dialogs/waiting_dialogs.h"
#include "app/mainwindow/shown_text.h"

namespace quintrelo {

namespace {

// What a title bar holds besides the caption, in squares a line high: the
// frame's icon and up to three buttons with the spacing between them.
constexpr int kTitleBarSquares = 8;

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
  QString display = ShownMessageText(text);
  display.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return display;
}

// Qt sizes a box for its caption alone, but the window manager's title bar
// also holds the frame's icon and buttons, and its font is often bold: a
// short message would leave the caption cut.
void ReserveCaptionWidth(QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  const int width =
      metrics.horizontalAdvance(box.windowTitle()) + kTitleBarSquares * metrics.height();
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid != nullptr) {
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
  }
}

}  // namespace

TModalResult ShowMessageBox(const MessageDlgRequest& request) {
  QMessageBox box(IconOf(request.DlgType), ShownMessageText(request.Caption),
                  DisplayText(request.Text), QMessageBox::NoButton, WaitingDialogParent());
  // Never rich text: a quoted amount could otherwise draw headings and links.
  box.setTextFormat(Qt::PlainText);
  ReserveCaptionWidth(box);
  for (const ButtonMapping& mapping : kStandardButtons) {
    if (HasButton(request.Buttons, mapping.button)) {
      box.addButton(mapping.standard);
    }
  }
  const QAbstractButton* allButton =
      HasButton(request.Buttons, mbAll)
          ? box.addButton(QMessageBox::tr("All"), QMessageBox::AcceptRole)
          : nullptr;
  ExecWaitingDialog(box);
  return ResultOf(box, allButton);
}

void InstallMessageBoxHandler() {
  SetMessageDlgHandler(ShowMessageBox);
}

}  // namespace quintrelo
