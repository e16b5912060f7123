#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <vector>

#include "app/mainwindow/message_box.h"
#include "app/reminder/erinnerung_form.h"
#include "main_form_fixture.h"
#include "support/modal.h"
#include "support/press_counter.h"

namespace quintrelo::test_support {
namespace {

// The dialogs that wait, from the first to the one on top.
using Waiting = std::vector<QWidget*>;
using WhileWaiting = std::function<void(const Waiting&)>;

// Opens a dialog that waits for an answer, calls `check` while it waits and
// then answers it.
using OpenDialog = std::function<void(TMainForm&, const WhileWaiting& check)>;

void OpenHelpBox(TMainForm& form, const WhileWaiting& check) {
  form.show();
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    check({&box});
    box.button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(form.findChild<QLabel*>("HinweiseLB"), Qt::LeftButton);
}

// Asked from the tray while the window is hidden.
void OpenQuitConfirmation(TMainForm& form, const WhileWaiting& check) {
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    check({&box});
    box.button(QMessageBox::No)->click();
  });
  form.findChild<QAction*>("BeendenMI")->trigger();
}

// Zero hours refused: the error waits over the reminder dialog.
void OpenReminderError(TMainForm& form, const WhileWaiting& check) {
  form.show();
  WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& dialog) {
    dialog.findChild<QRadioButton*>("AlleStudenRB")->click();
    dialog.findChild<QSpinBox*>("StundenEdit")->setValue(0);
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
      check({&dialog, &box});
      box.button(QMessageBox::Ok)->click();
    });
    dialog.findChild<QPushButton*>("OKBt")->click();
    dialog.findChild<QPushButton*>("AbbrechenBt")->click();
  });
  form.findChild<QPushButton*>("ErinnerungBt")->click();
}

// Every dialog that waits for an answer leaves the bell free, and a double
// click on it or "Alarmfunktion starten" brings the dialog back, normal and
// active, with the dialogs below it, however far the user put them away.
TEST_F(MainFormTest, TheBellBringsBackEveryDialogThatWaits) {
  const struct {
    const char* name;
    OpenDialog open;
  } dialogs[] = {
      {"help box", OpenHelpBox},
      {"quit confirmation", OpenQuitConfirmation},
      {"error over the reminder dialog", OpenReminderError},
  };
  const struct {
    const char* name;
    std::function<void(TMainForm&)> bringBack;
  } triggers[] = {
      {"double click on the bell", [](TMainForm& form) { form.TrayIconDblClick(); }},
      {"Alarmfunktion starten",
       [](TMainForm& form) { form.findChild<QAction*>("AnzeigenMI")->trigger(); }},
  };
  const MessageDlgHandler previous = SetMessageDlgHandler(ShowMessageBox);
  for (const auto& dialog : dialogs) {
    for (const auto& trigger : triggers) {
      SCOPED_TRACE(testing::Message() << dialog.name << ", " << trigger.name);
      WriteSettings("[Alarm]\nTurnus=0\n");
      TMainForm& form = CreateForm();
      // A window that no dialog opens over, as the tray icon's is.
      PressCountingWindow bell;
      bell.show();
      bool checked = false;
      dialog.open(form, [&](const Waiting& waiting) {
        QTest::mouseClick(bell.windowHandle(), Qt::LeftButton);
        EXPECT_EQ(bell.presses, 1) << "the bell takes no input while the dialog waits";
        for (QWidget* window : waiting) {
          window->showMinimized();
        }
        trigger.bringBack(form);
        EXPECT_TRUE(form.isVisible());
        for (QWidget* window : waiting) {
          EXPECT_TRUE(window->isVisible() && !window->isMinimized())
              << window->windowTitle().toStdString();
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(waiting.back()));
        checked = true;
      });
      EXPECT_TRUE(checked);
      DestroyForm();
    }
  }
  SetMessageDlgHandler(previous);
}

}  // namespace
}  // namespace quintrelo::test_support
