// Alarm markup as "alarm.rup" through the main window as it opens: its
// first refresh builds one tab page per client. Each tab must carry the
// client's name as its caption and its number as "Tag", and show the
// client's alarm lines, or the note that there are none, as a model that
// read the same file gives them. A refresh that fails shows its error in
// one dialog and leaves no pages.

#include <QAbstractItemView>
#include <QApplication>
#include <QTabWidget>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "alarms/model/alarm.h"
#include "app/mainwindow/main_form.h"
#include "app/mainwindow/shown_text.h"
#include "documents/container/rup_file.h"
#include "fuzz_check.h"
#include "support/fixed_clock.h"
#include "support/model_answers.h"
#include "support/sandbox.h"
#include "support/temp_dir.h"
#include "tools/date/clock.h"
#include "tools/date/datum.h"
#include "tools/files/messagedlg.h"
#include "tools/text/charset.h"

namespace {

using namespace quintrelo;

// A fixed now, noon of 1 June 2024: the window's refresh and the model it
// is held against both take their day from it.
constexpr TDateTime kFuzzNow = 45444.5;

// Bringing up a tab costs time in proportion to all tabs, so checking every
// page costs the square of their number: under the sanitizers 4 s for 1,000
// clients. Files with more clients are passed over; the time of many tabs
// is the benchmarks' business.
constexpr std::size_t kMostCheckedPages = 100;

// The dialogs' texts, each answered with OK as a user carrying on would.
std::vector<std::string> g_dialogs;

// What one tab shows when the user brings it up.
struct Tab {
  QString caption;
  int tag = 0;
  QStringList lines;

  friend bool operator==(const Tab&, const Tab&) = default;
};

QStringList ListedLines(const QWidget& sheet) {
  QStringList lines;
  for (const QAbstractItemView* view : sheet.findChildren<QAbstractItemView*>()) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      lines << model->index(row, 0).data().toString();
    }
  }
  return lines;
}

std::vector<Tab> ShownTabs(const TMainForm& form) {
  auto* page = form.findChild<QTabWidget*>("Page");
  FUZZ_CHECK(page != nullptr);
  std::vector<Tab> tabs;
  for (int index = 0; index < page->count(); ++index) {
    page->setCurrentIndex(index);
    const QWidget* sheet = page->widget(index);
    tabs.push_back({page->tabText(index), sheet->property("Tag").toInt(), ListedLines(*sheet)});
  }
  return tabs;
}

// The tab bar draws "&&" as one "&".
std::vector<Tab> ExpectedTabs(const fuzz::ModelAnswers& answers) {
  std::vector<Tab> tabs;
  for (std::size_t index = 0; index < answers.names.size(); ++index) {
    Tab tab{ShownText(Latin1ToUtf8(answers.names[index])).replace(u'&', QStringLiteral("&&")),
            answers.caps[index],
            {}};
    for (const std::string& line : answers.lines[index]) {
      tab.lines << ShownText(line);
    }
    if (tab.lines.isEmpty()) {
      tab.lines << QStringLiteral("Es sind keine Daten vorhanden.");
    }
    tabs.push_back(tab);
  }
  return tabs;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The offscreen platform has no tray, which every new window's tray
  // icon would report.
  setenv("QT_LOGGING_RULES", "qt.core.qobject.connect.warning=false", 1);
  // Qt wants a runtime directory of its own, made with mode 0700.
  const std::string runtimeDir = fuzz::SandboxAppDir() + "runtime";
  test_support::MakeDirectory(runtimeDir, 0700);
  setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  // Never destroyed: at exit Qt's own globals go first, and the
  // application's destructor would reach into them.
  new QApplication(*argc, *argv);
  QCoreApplication::setApplicationName("quintrelo Alarmfunktion");
  static const test_support::FixedClock clock(kFuzzNow);
  InstallClock(&clock);
  SetMessageDlgHandler([](const MessageDlgRequest& request) {
    g_dialogs.push_back(request.Text);
    return mrOk;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string markup(reinterpret_cast<const char*>(data), size);
  // Containers are the container targets' business.
  if (TRUPFile::IsRUP(markup)) {
    return 0;
  }
  test_support::WriteFile(fuzz::SandboxDataDir() + "alarm.rup", markup);

  TAlarm model;
  bool changed = false;
  model.OnChange = [&changed](TAlarm&) { changed = true; };
  const std::optional<std::string> error = fuzz::RefreshAbortable(model, TodayDatum());
  const fuzz::ModelAnswers answers = changed ? fuzz::CheckedAnswers(model) : fuzz::ModelAnswers{};
  // Kept out of the corpus as well.
  if (answers.names.size() > kMostCheckedPages) {
    return -1;
  }

  g_dialogs.clear();
  {
    const TMainForm form;
    FUZZ_CHECK(g_dialogs == (error ? std::vector<std::string>{*error} : std::vector<std::string>{}));
    FUZZ_CHECK(ShownTabs(form) == ExpectedTabs(answers));
  }
  // No event loop runs here: what the window left to be deleted later goes
  // now, or every input would add to the memory of the process.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
