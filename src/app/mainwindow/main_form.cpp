/*
 * Runs the tray program's main window. The constructor builds the form, makes the tray icon and
 * timer, and binds the component events through HandleEvent. It then creates the reminder schedule
 * and the alarm model, starts the one-minute timer and refreshes once. Each tick refreshes the
 * model and, once the schedule's next time has passed, marks the reminder and brings the window
 * forward when the alarm hash has changed. Bottom-anchored controls follow each resize, with the
 * page control fitted above the buttons, and closing only hides the window.
 */
#include "app/mainwindow/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "alarms/model/alarm.h"
#include "alarms/paths/app_dir.h"
#include "app/dialogs/waiting_dialogs.h"
#include "app/mainwindow/application.h"
#include "app/mainwindow/exception_dialog.h"
#include "app/mainwindow/main_icon.h"
#include "app/reminder/erinnerung.h"
#include "app/reminder/erinnerung_form.h"
#include "tools/date/clock.h"
#include "tools/date/datum.h"
#include "tools/files/messagedlg.h"
#include "ui_MainForm.h"

namespace quintrelo {

namespace {

constexpr int kTimerInterval = 60000;  // ms
// The page control ends this far above the buttons.
constexpr int kPageGap = 8;

// Lines break with CR; shown through ShowMessageBox each CR becomes LF, so "\r\r" leaves one blank
// line.
const char kHelpText[] =
    "In quintrelo können Sie unter Einstellungen in der Lasche \"Alarmfunktion\" die Parameter "
    "für die Alarmfunktion verändern. \r\rWenn Sie angemeldet sind, können Sie z.B. "
    "Detailinformationen für den jeweiligen Mandanten aktivieren. Dadurch erhalten Sie weitere "
    "Informationen über den Grund des ausgelösten Alarms.";

// "d.m.yyyy h:nn": 2 January 2027 at 08:05 reads 2.1.2027 8:05.
QString FormatReminderTime(TDateTime time) {
  const DateTimeParts parts = DecodeDateTime(time);
  char text[64];
  // Only the minutes are zero-padded, and the year is padded to four digits; five ints and their
  // separators need at most 59 bytes, so the text is never cut.
  std::snprintf(text, sizeof text, "%d.%d.%04d %d:%02d", parts.Day, parts.Month, parts.Year,
                parts.Hour, parts.Minute);
  return QString::fromLatin1(text);
}

}  // namespace

// The order matters: setupUi makes the controls and PopupMenu that CreateComponents and
// BindHandlers use, and FormCreate needs the timer and tray icon they made.
TMainForm::TMainForm(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::MainForm>()) {
  SetMainWindow(this);
  ui->setupUi(this);
  CreateComponents();
  BindHandlers();
  FormCreate();
}

TMainForm::~TMainForm() {
  FormDestroy();
}

// The components that a form description of this toolkit cannot hold.
void TMainForm::CreateComponents() {
  TrayIcon = new QSystemTrayIcon(MainIcon(), this);
  TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
  TrayIcon->setContextMenu(ui->PopupMenu);
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  setWindowIcon(MainIcon());
}

// Each handler runs inside HandleEvent, the same wrapper that FormCreate and FormDestroy use so
// that a failing refresh or save does not stop them.
template <typename Sender, typename Signal>
void TMainForm::Bind(Sender* sender, Signal signal, void (TMainForm::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { HandleEvent([this, handler] { (this->*handler)(); }); });
}

void TMainForm::BindHandlers() {
  Bind(ui->quintreloBt, &QPushButton::clicked, &TMainForm::quintreloBtClick);
  Bind(ui->ErinnerungBt, &QPushButton::clicked, &TMainForm::ErinnerungBtClick);
  Bind(ui->AnzeigenMI, &QAction::triggered, &TMainForm::AnzeigenMIClick);
  Bind(ui->quintreloMI, &QAction::triggered, &TMainForm::quintreloMIClick);
  Bind(ui->BeendenMI, &QAction::triggered, &TMainForm::BeendenMIClick);
  Bind(Timer, &QTimer::timeout, &TMainForm::TimerTimer);
  // Only a single click and a double click reach a handler; the context menu is opened by the tray
  // icon itself.
  connect(TrayIcon, &QSystemTrayIcon::activated, this,
          [this](QSystemTrayIcon::ActivationReason reason) {
            HandleEvent([this, reason] {
              if (reason == QSystemTrayIcon::Trigger) {
                TrayIconClick();
              } else if (reason == QSystemTrayIcon::DoubleClick) {
                TrayIconDblClick();
              }
            });
          });
  // A label has no click signal, so eventFilter turns a left release inside it into
  // HinweiseLBClick.
  ui->HinweiseLB->installEventFilter(this);
}

void TMainForm::FormCreate() {
  SetUpForm();
  SetUpTray();
  CreateSchedule();
  // The model comes after the schedule, which clears Pages, because its OnChange rebuilds the
  // pages on every change.
  CreateModel();
  StartTimer();
  Refreshing = false;
  // The window is created even when the first refresh fails.
  HandleEvent([this] { RefreshAlarms(); });
}

void TMainForm::SetUpForm() {
  setWindowTitle(QCoreApplication::applicationName());
  // The design size is the minimum, so height() minus a bottom gap never lifts a control above its
  // design position.
  setMinimumHeight(height());
  setMinimumWidth(width());
  // The toolkit has no anchors: remember each control's distance to the
  // edges it keeps at the design size.
  for (QWidget* control :
       std::initializer_list<QWidget*>{ui->quintreloBt, ui->ErinnerungBt, ui->NaechsteLB}) {
    // For example, a window 400 high with a button at y 360 gives a gap of 40; at height 500 the
    // button moves to 460.
    anchors_.push_back({control, height() - control->y(), -1});
  }
  anchors_.push_back(
      {ui->HinweiseLB, height() - ui->HinweiseLB->y(), width() - ui->HinweiseLB->x()});
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Without a primary screen the window stays where the toolkit placed it.
    move(screen->availableGeometry().center() - rect().center());
  }
  ui->Page->setFocus();
}

void TMainForm::SetUpTray() {
  TrayIcon->setToolTip(QCoreApplication::applicationName());
  TrayIcon->show();
}

void TMainForm::CreateSchedule() {
  Pages.clear();
  Schedule = std::make_unique<TErinnerung>();
  UpdateNextReminder();
}

void TMainForm::CreateModel() {
  AlarmModel = std::make_unique<TAlarm>();
  AlarmModel->OnChange = [this](TAlarm&) { RebuildPages(); };
}

void TMainForm::StartTimer() {
  Timer->setInterval(kTimerInterval);
  Timer->start();
}

void TMainForm::FormDestroy() {
  ClearPages();
  AlarmModel.reset();
  // The schedule saves itself when it is freed but cannot report a failure
  // there; here the user still learns of it.
  HandleEvent([this] { Schedule->Save(); });
  Schedule.reset();
}

void TMainForm::SaveSchedule() {
  Schedule->SaveSettled();
}

void TMainForm::FormCloseQuery(bool& canClose) {
  // The window is never closed, only hidden; the program ends through BeendenMIClick.
  canClose = false;
  hide();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  event->setAccepted(canClose);
}

void TMainForm::LayOutAnchors() {
  for (const BottomAnchor& anchor : anchors_) {
    const int x = anchor.rightGap < 0 ? anchor.control->x() : width() - anchor.rightGap;
    anchor.control->move(x, height() - anchor.bottomGap);
  }
  ui->Page->resize(width(), ui->Page->height());
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The anchors move first, because FormResize reads the button's new position.
  LayOutAnchors();
  FormResize();
}

void TMainForm::FormResize() {
  // With the button at y 460 the page is 452 high; max keeps the height from going negative.
  ui->Page->resize(ui->Page->width(), std::max(0, ui->quintreloBt->y() - kPageGap));
}

void TMainForm::TimerTimer() {
  TrayIcon->show();
  RefreshAlarms();
  // A Turnus of 0 turns reminders off, but the alarms are still refreshed.
  if (Schedule->Turnus == 0) {
    return;
  }
  const TDateTime next = Schedule->NextTime();
  // The reminder is due only once Now is strictly past the next time; an equal time waits for the
  // next tick.
  if (!(Now() > next)) {
    return;
  }
  Schedule->MarkReminded();
  UpdateNextReminder();
  // The window comes forward only when the alarms differ from those at the last reminder; the
  // stored hash is updated to match.
  const std::string hash = AlarmModel->GetHash();
  if (hash != Schedule->Hash) {
    BringToFront(*this);
    Schedule->Hash = hash;
  }
  // This marks the tick as complete, and SaveSchedule saves that settled state.
  Schedule->Settle();
}

void TMainForm::RefreshAlarms() {
  // A call that arrives while a refresh is still under way returns at once instead of refreshing
  // twice.
  if (Refreshing) {
    return;
  }
  Refreshing = true;
  try {
    AlarmModel->Refresh(TodayDatum());
  } catch (...) {
    // The flag is cleared before rethrowing, so later ticks can refresh again.
    Refreshing = false;
    throw;
  }
  Refreshing = false;
}

void TMainForm::UpdateNextReminder() {
  ui->NaechsteLB->setText(Schedule->Turnus == 0 ? QString()
                                                : FormatReminderTime(Schedule->NextTime()));
  // The label grows with its text, to the right.
  ui->NaechsteLB->adjustSize();
}

void TMainForm::TrayIconClick() {}

// A minimised window comes back too, and so do the dialogs that wait for an
// answer: the user may have no task list to restore them from.
void TMainForm::TrayIconDblClick() {
  // The window is brought forward only when it is hidden or minimised.
  if (!isVisible() || isMinimized()) {
    BringToFront(*this);
  }
  BringBackWaitingDialogs();
}

void TMainForm::AnzeigenMIClick() {
  TrayIconDblClick();
}

void TMainForm::quintreloBtClick() {
  StartBankingApp();
}

void TMainForm::quintreloMIClick() {
  StartBankingApp();
}

void TMainForm::StartBankingApp() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Directly, never through a shell; whether it starts is not examined.
  QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(GetAppDir() + "start")), {});
  QApplication::restoreOverrideCursor();
  hide();
}

void TMainForm::BeendenMIClick() {
  // Any answer except Yes, including closing the box, keeps the program running.
  if (ShowMessageDlg(this, "Beenden", "Möchten Sie die Alarmfunktion von quintrelo beenden?",
                     mtConfirmation, MsgDlgButtons({mbYes, mbNo}), 0) == mrYes) {
    TerminateApplication();
  }
}

void TMainForm::ErinnerungBtClick() {
  // The schedule is saved and the label updated only when EditErinnerung returns true.
  if (EditErinnerung(*Schedule)) {
    Schedule->Save();
    UpdateNextReminder();
  }
}

void TMainForm::HinweiseLBClick() {
  ShowMessageDlg(this, "Allgemeine Hinweise", kHelpText, mtInformation, MsgDlgButtons({mbOK}), 0);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->HinweiseLB && event->type() == QEvent::MouseButtonRelease) {
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    // A release outside the label, after pressing and dragging away, does not count as a click.
    if (mouse.button() == Qt::LeftButton &&
        ui->HinweiseLB->rect().contains(mouse.position().toPoint())) {
      HandleEvent([this] { HinweiseLBClick(); });
    }
  }
  // The event goes on to the base class and is not consumed.
  return QWidget::eventFilter(watched, event);
}

}  // namespace quintrelo
