/*
 * Checks InstallQtGermanTranslation by opening a confirmation box with ShowMessageBox and reading
 * the captions Qt draws on its buttons. Pointing the installer at an empty directory must leave
 * Qt's English captions. The call without an argument must give German captions for each tested
 * button set.
 */
#include "app/mainwindow/qt_translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

#include "app/mainwindow/message_box.h"
#include "support/modal.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::TempDir;
using test_support::WhenModalOpens;

// The captions of the box's buttons as drawn, without their "&" markers,
// in alphabetical order.
QStringList ButtonCaptions(TMsgDlgButtons buttons) {
  QStringList captions;
  // The captions are read inside the callback, because the box exists only while it is open;
  // done(0) then closes it, and its result is ignored.
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    for (const QAbstractButton* button : box.buttons()) {
      captions << QString(button->text()).remove(QLatin1Char('&'));
    }
    box.done(0);
  });
  ShowMessageBox({"Beenden", "Möchten Sie die Alarmfunktion von quintrelo beenden?", mtConfirmation,
                  buttons, 0});
  // Sorting makes the comparison independent of the order in which the box lists its buttons.
  captions.sort();
  return captions;
}

TEST(QtGermanTranslation, GivesQtsButtonsGermanCaptionsAndWithoutItsFileQtsOwn) {
  const TempDir withoutTranslations;
  // The empty temporary directory holds no translation file, so Qt's own English captions must
  // remain.
  InstallQtGermanTranslation(QString::fromStdString(withoutTranslations.Path()));
  EXPECT_EQ(ButtonCaptions(MsgDlgButtons({mbYes, mbNo})), QStringList({"No", "Yes"}));

  // With no argument the call must switch the same process to German captions.
  InstallQtGermanTranslation();
  const struct {
    TMsgDlgButtons buttons;
    QStringList captions;
  } cases[] = {
      {MsgDlgButtons({mbYes, mbNo}), {"Ja", "Nein"}},
      {MsgDlgButtons({mbRetry, mbCancel}), {"Abbrechen", "Wiederholen"}},
      {MsgDlgButtons({mbOK, mbCancel}), {"Abbrechen", "OK"}},
  };
  for (const auto& c : cases) {
    // The button set is streamed into the failure message so a failing case can be identified.
    EXPECT_EQ(ButtonCaptions(c.buttons), c.captions) << c.buttons;
  }
}

}  // namespace
}  // namespace quintrelo
