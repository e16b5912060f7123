#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "app/mainwindow/mandant_page.h"

class QCloseEvent;
class QResizeEvent;
class QSystemTrayIcon;
class QTimer;

namespace Ui {
class MainForm;
}

namespace quintrelo {

class TAlarm;
class TErinnerung;
class TMandantAlarm;

// The tray program's one long-lived window and its controller: the tray icon
// with its menu, the one-minute tick that refreshes the alarm model and
// applies the reminder schedule, one tab per client, and the start of the
// banking application. It is created hidden; closing it only hides it.
class TMainForm : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from its form description and runs FormCreate.
  explicit TMainForm(QWidget* parent = nullptr);
  // Runs FormDestroy, which saves the reminder schedule.
  ~TMainForm() override;

  // Saves the reminder schedule now, for an end of the session that leaves
  // no time for the normal shutdown; also from exit() in the middle of a
  // tick, so it saves the state of the last complete one. Errors reach the
  // caller.
  void SaveSchedule();

  // The event handlers, bound to their components' events.
  void FormCloseQuery(bool& canClose);
  void FormResize();
  void TimerTimer();
  void TrayIconClick();
  void TrayIconDblClick();
  void AnzeigenMIClick();
  void quintreloBtClick();
  void quintreloMIClick();
  void BeendenMIClick();
  void ErinnerungBtClick();
  void HinweiseLBClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A control that keeps its distance to the window's lower edge, and to
  // its right edge when it is anchored there too.
  struct BottomAnchor {
    QWidget* control;
    int bottomGap;
    int rightGap;  // -1: anchored at the left
  };

  void FormCreate();
  void FormDestroy();

  // The steps of the window's construction.
  void CreateComponents();
  void BindHandlers();
  void SetUpForm();
  void SetUpTray();
  void CreateSchedule();
  void CreateModel();
  void StartTimer();
  void LayOutAnchors();

  void RefreshAlarms();
  void UpdateNextReminder();
  void StartBankingApp();

  // The client tab pages.
  TMandantPage& AddPage(const TMandantAlarm& mandant);
  void ClearPages();
  void RebuildPages();
  void ReplacePageControl();
  void PlaceTabs(const QStringList& captions);

  template <typename Sender, typename Signal>
  void Bind(Sender* sender, Signal signal, void (TMainForm::*handler)());

  std::unique_ptr<Ui::MainForm> ui;
  QSystemTrayIcon* TrayIcon = nullptr;
  QTimer* Timer = nullptr;
  std::vector<BottomAnchor> anchors_;

  std::unique_ptr<TAlarm> AlarmModel;
  bool Refreshing = false;
  std::vector<std::unique_ptr<TMandantPage>> Pages;
  std::unique_ptr<TErinnerung> Schedule;
};

}  // namespace quintrelo
