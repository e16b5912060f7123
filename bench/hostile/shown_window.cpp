// The main window opened after the start, and shown when a new version of
// the alarm file arrives: the window is created as the program creates it
// (hidden, first refresh with the first version), then shown; the new
// version, if any, replaces "alarm.rup", and one timer tick takes it in.
// Without a new version the tick finds nothing to do.
//
// usage: bench_shown_window <home> <pages> <first version> [<new version>]
// Exit code 0 when the shown window holds <pages> tabs of the last version,
// 3 when it does not.

#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"
#include "app/mainwindow/main_form.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWrongPages = 3;
// The model tells versions apart by their modification time in seconds.
constexpr std::time_t kFirstVersionTime = 1767225600;  // 1 January 2026
constexpr std::time_t kNewVersionTime = kFirstVersionTime + 60;

// Puts SOURCE in place at once, as a rename by the banking application would.
void PlaceAlarmFile(const fs::path& source, const fs::path& alarmFile, std::time_t time) {
  const fs::path part = alarmFile.string() + ".part";
  fs::copy_file(source, part, fs::copy_options::overwrite_existing);
  const timespec times[2] = {{time, 0}, {time, 0}};
  utimensat(AT_FDCWD, part.c_str(), times, 0);
  fs::rename(part, alarmFile);
}

// Reminders off: the tick only refreshes.
void WriteSettings(const fs::path& appDir) {
  std::ofstream(appDir / "settings.ini") << "[Alarm]\nTurnus=0\nNummer=1\n";
}

// What showing the window or a rebuild posted (layout, paint) is handled,
// then the window is painted whole.
void Settle(QWidget& window) {
  QApplication::processEvents();
  window.repaint();
}

// The page control as the user sees it.
const QTabWidget* ShownPages(const QWidget& window) {
  for (const QTabWidget* pages : window.findChildren<QTabWidget*>()) {
    if (pages->isVisible()) {
      return pages;
    }
  }
  return nullptr;
}

QString FirstCaption(const QWidget& window) {
  const QTabWidget* pages = ShownPages(window);
  return pages == nullptr ? QString() : pages->tabText(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s <home> <pages> <first version> [<new version>]\n", argv[0]);
    return 2;
  }
  const fs::path home = argv[1];
  const int pages = std::atoi(argv[2]);
  const bool newVersion = argc == 5;
  quintrelo::InitAppDir((home / "bench_shown_window").string());
  quintrelo::InitDataDir();
  WriteSettings(home);
  const fs::path alarmFile = quintrelo::GetDataDir() + "alarm.rup";
  PlaceAlarmFile(argv[3], alarmFile, kFirstVersionTime);

  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quintrelo Alarmfunktion"));
  QApplication::setQuitOnLastWindowClosed(false);
  quintrelo::TMainForm window;
  window.show();
  Settle(window);
  const QString captionBefore = newVersion ? FirstCaption(window) : QString();
  if (newVersion) {
    PlaceAlarmFile(argv[4], alarmFile, kNewVersionTime);
  }
  window.TimerTimer();
  Settle(window);

  const QTabWidget* shown = ShownPages(window);
  const bool rebuilt = !newVersion || FirstCaption(window) != captionBefore;
  const bool right = shown != nullptr && shown->count() == pages && rebuilt;
  // Tearing the window down is no part of the measurement.
  std::_Exit(right ? 0 : kWrongPages);
}
