#include "app/main/start_up.h"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/main/session_end.h"
#include "app/main/single_instance.h"
#include "app/mainwindow/main_form.h"
#include "app/mainwindow/main_icon.h"
#include "app/mainwindow/message_box.h"
#include "app/mainwindow/qt_translation.h"
#include "tools/files/exe_name.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {

namespace {

constexpr char kApplicationTitle[] = "quintrelo Alarmfunktion";
constexpr char kAlreadyRunning[] =
    "\nTerminating, because this application is already running.\n\n";

int RunTrayApplication(int& argc, char** argv) {
  QApplication application(argc, argv);
  InstallQtGermanTranslation();
  QApplication::setWindowIcon(MainIcon());
  QApplication::setQuitOnLastWindowClosed(false);
  InstallMessageBoxHandler();
  std::unique_ptr<TMainForm> form;
  const SessionEnd sessionEnd([&form] {
    if (form) {
      form->SaveSchedule();
    }
  });
  try {
    form = std::make_unique<TMainForm>();
  } catch (const std::exception& error) {
    // Without its reminder schedule the window cannot work.
    ShowMessageDlg(nullptr, kApplicationTitle, error.what(), mtError, MsgDlgButtons({mbOK}), 0);
    return 1;
  }
  const int status = sessionEnd.EndRequested() ? 0 : QApplication::exec();
  // Saves the schedule while a signal can still end the dialog that reports
  // a failed save.
  form.reset();
  return status;
}

}  // namespace

int StartUp(int& argc, char** argv) {
  QCoreApplication::setApplicationName(kApplicationTitle);
  RegisterMainIcon();
  // Without the program's own path there is nothing to compare: the test
  // then protects as little as it does without /proc.
  const std::optional<RunningMark> mark = ClaimTheRun(ReadExeName());
  if (!mark) {
    std::fputs(kAlreadyRunning, stdout);
    return 0;
  }
  return RunTrayApplication(argc, argv);
}

}  // namespace quintrelo
