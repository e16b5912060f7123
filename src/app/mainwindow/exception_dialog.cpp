/*
 * Shows an error with OK or Cancel, and ends the program on Cancel.
 */
#include "app/mainwindow/exception_dialog.h"

#include <QCoreApplication>

#include "app/mainwindow/application.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {

void ShowExceptionDialog(const std::exception& error) {
  const TModalResult choice =
      ShowMessageDlg(nullptr, QCoreApplication::applicationName().toStdString(), error.what(),
                     mtError, MsgDlgButtons({mbOK, mbCancel}), 0);
  // Any answer other than Cancel lets the program carry on.
  if (choice == mrCancel) {
    TerminateApplication();
  }
}

}  // namespace quintrelo
