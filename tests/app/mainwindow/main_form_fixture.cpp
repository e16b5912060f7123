/*
 * Prepares each MainFormTest: names the application, creates the application directory, installs a
 * clock standing at noon, and gives tests helpers to write and read settings.ini and
 * qdaten/alarm.rup there.
 */
#include "main_form_fixture.h"

#include <sys/time.h>

#include <ctime>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"

namespace quintrelo::test_support {

void MainFormTest::SetUp() {
  QCoreApplication::setApplicationName("quintrelo Alarmfunktion");
  MakeDirectory(app_);
  InitAppDir(app_ + "alarmfunktion");
  InitDataDir();
  clock_.now = kFirstOfJune + 12 * kHour;
  InstallClock(&clock_);
}

void MainFormTest::TearDown() {
  // The form goes first, because destroying it saves the schedule into the application directory,
  // which must still be set up at that moment.
  form_.reset();
  InstallClock(nullptr);
  DoneAppDir();
}

TMainForm& MainFormTest::CreateForm() {
  form_ = std::make_unique<TMainForm>();
  return *form_;
}

void MainFormTest::WriteSettings(const std::string& text) const {
  WriteFile(app_ + "settings.ini", text);
}

std::string MainFormTest::Settings() const {
  return ReadFile(app_ + "settings.ini");
}

void MainFormTest::WriteAlarmFile(const std::string& markup, int age) const {
  const std::string path = app_ + "qdaten/alarm.rup";
  WriteFile(path, markup);
  // Access and modification time are both set to now minus age; a test writing with 300, 200 and
  // then 100 gives each version a later time than the one before.
  const timeval times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
}

}  // namespace quintrelo::test_support
