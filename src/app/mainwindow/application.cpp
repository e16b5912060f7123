#include "app/mainwindow/application.h"

#include <QCoreApplication>
#include <QTimer>

namespace quintrelo {

void TerminateApplication() {
  // Not quit(): that first asks every window to close and gives up when one
  // stays, as the docked tray icon does. Posted, so that a request made
  // before the event loop runs ends the loop as it starts.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

}  // namespace quintrelo
