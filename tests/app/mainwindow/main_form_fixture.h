#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/mainwindow/main_form.h"
#include "support/loop_guard.h"
#include "support/temp_dir.h"
#include "tools/date/clock.h"

namespace quintrelo::test_support {

// A clock that stands still until the test moves it.
class SettableClock : public Clock {
 public:
  TDateTime Now() const override { return now; }
  TDateTime now = 0;
};

// 1 June 2026 is day 46174 since 30 December 1899.
inline constexpr TDateTime kFirstOfJune = 46174;
inline constexpr TDateTime kHour = 1.0 / 24;
inline constexpr TDateTime kMillisecond = 1.0 / 86400000;

// The program lies in a temporary application directory with its default
// data directory "qdaten", the application title is set as at start-up, and
// the clock stands at 1 June 2026, 12:00.
class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the window, which runs its creation handler.
  TMainForm& CreateForm();
  // Destroys the window, which saves the reminder schedule.
  void DestroyForm() { form_.reset(); }

  void WriteSettings(const std::string& text) const;
  std::string Settings() const;
  // Writes "alarm.rup" with a modification time `age` seconds in the past,
  // so that each rewrite in a test carries a time of its own.
  void WriteAlarmFile(const std::string& markup, int age) const;

  template <typename T>
  T* Child(const char* name) const {
    auto* child = form_->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  const std::string& AppDir() const { return app_; }

  SettableClock clock_;

 private:
  const TempDir temp_;
  const std::string app_ = temp_.Path() + "/app/";
  std::unique_ptr<TMainForm> form_;
};

}  // namespace quintrelo::test_support
