#include "app/mainwindow/main_icon.h"

// The resource lives in this static library; only an explicit registration
// keeps the linker from dropping it.
static void InitResources() {
  Q_INIT_RESOURCE(resources);
}

namespace quintrelo {

void RegisterMainIcon() {
  InitResources();
}

QIcon MainIcon() {
  RegisterMainIcon();
  return QIcon(QStringLiteral(":/MAINICON"));
}

}  // namespace quintrelo
