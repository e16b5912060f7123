#pragma once

#include <QIcon>

namespace quintrelo {

// Registers the icon resource "MAINICON"; safe to call more than once.
void RegisterMainIcon();

// The application's icon: the window icon and the tray icon.
QIcon MainIcon();

}  // namespace quintrelo
