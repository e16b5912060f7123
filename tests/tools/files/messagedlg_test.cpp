/*
 * Checks that MsgDlgButtons packs buttons into a bit set that HasButton can test. It also checks
 * that ShowMessageDlg passes each request unchanged to the handler installed by
 * SetMessageDlgHandler, and returns mrCancel when none is installed.
 */
#include "tools/files/messagedlg.h"

#include <gtest/gtest.h>

namespace quintrelo {
namespace {

TEST(MessageDlg, ButtonSetsHaveOneBitPerButton) {
  // Each button is one bit: {mbYes, mbNo} gives 3, two low bits, and {mbRetry, mbCancel} gives 40,
  // which is 8 + 32.
  EXPECT_EQ(MsgDlgButtons({mbYes, mbNo}), 3);
  EXPECT_EQ(MsgDlgButtons({mbOK}), 4);
  EXPECT_EQ(MsgDlgButtons({mbRetry, mbCancel}), 40);
  EXPECT_EQ(MsgDlgButtons({mbClose}), 2048);
  EXPECT_TRUE(HasButton(40, mbRetry));
  EXPECT_FALSE(HasButton(40, mbOK));
}

TEST(MessageDlg, HandsTheRequestToTheInstalledHandlerUnchanged) {
  MessageDlgRequest seen;
  // SetMessageDlgHandler returns the handler it replaces. Restoring it at the end keeps this
  // handler from reaching other tests.
  const MessageDlgHandler previous =
      SetMessageDlgHandler([&seen](const MessageDlgRequest& request) {
        seen = request;
        return mrYes;
      });
  // The owner is only passed along and is not checked, so any address will do.
  const int dummyOwner = 0;
  EXPECT_EQ(ShowMessageDlg(&dummyOwner, "Beenden", "Text", mtConfirmation,
                           MsgDlgButtons({mbYes, mbNo}), 7),
            mrYes);
  EXPECT_EQ(seen.Caption, "Beenden");
  EXPECT_EQ(seen.Text, "Text");
  EXPECT_EQ(seen.DlgType, mtConfirmation);
  EXPECT_EQ(seen.Buttons, 3);
  EXPECT_EQ(seen.HelpCtx, 7);
  SetMessageDlgHandler(previous);
}

TEST(MessageDlg, WithoutHandlerEveryDialogCountsAsCancelled) {
  const MessageDlgHandler previous = SetMessageDlgHandler(nullptr);
  EXPECT_EQ(ShowMessageDlg(nullptr, "c", "t", mtError, MsgDlgButtons({mbOK}), 0), mrCancel);
  SetMessageDlgHandler(previous);
}

}  // namespace
}  // namespace quintrelo
