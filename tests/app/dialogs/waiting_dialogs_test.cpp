/*
 * Tests the waiting-dialog helpers. WaitingDialogParent returns the main window set by
 * SetMainWindow, or the dialog that is currently waiting, so a further dialog stacks on top.
 * ExecWaitingDialog runs a dialog modally; input is blocked only for the windows beneath it, and
 * the parent returns to the main window afterwards.
 */
#include "app/dialogs/waiting_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "support/modal.h"
#include "support/press_counter.h"

namespace quintrelo {
namespace {

using test_support::PressCountingWindow;
using test_support::WhenModalOpens;

// The main window, and a window that no dialog opens over, as the tray
// icon's is.
class WaitingDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMainWindow(&main_);
    main_.show();
    bell_.show();
  }
  // Clears the main window so later tests do not see this fixture's widget.
  void TearDown() override { SetMainWindow(nullptr); }

  PressCountingWindow main_;
  PressCountingWindow bell_;
};

TEST_F(WaitingDialogsTest, ADialogThatWaitsKeepsOnlyTheWindowsBelowItFromInput) {
  // Before any dialog waits, the parent is the main window.
  QDialog first(WaitingDialogParent());
  WhenModalOpens<QDialog>([&](QDialog& waiting) {
    ASSERT_EQ(&waiting, &first);
    QTest::mouseClick(main_.windowHandle(), Qt::LeftButton);
    // The bell window lies outside the dialog's parent chain, so its click gets through.
    QTest::mouseClick(bell_.windowHandle(), Qt::LeftButton);
    EXPECT_EQ(main_.presses, 0) << "the window below the dialog took input";
    EXPECT_EQ(bell_.presses, 1) << "the bell's window took none";
    EXPECT_EQ(WaitingDialogParent(), &first) << "a second dialog would not open over the first";
    waiting.accept();
  });
  EXPECT_EQ(ExecWaitingDialog(first), QDialog::Accepted);
  EXPECT_EQ(WaitingDialogParent(), &main_);
}

TEST_F(WaitingDialogsTest, WithoutAMainWindowADialogOpensOverNone) {
  {
    // The main window is destroyed at the end of this block. The helper then returns nullptr, not
    // the destroyed widget.
    QWidget gone;
    SetMainWindow(&gone);
  }
  EXPECT_EQ(WaitingDialogParent(), nullptr);
}

}  // namespace
}  // namespace quintrelo
