#pragma once

class QDialog;
class QWidget;

namespace quintrelo {

// Dialogs that wait for an answer. While an application-modal dialog waits,
// Qt keeps every window of the program from input, the tray icon's too, and
// a user whose tray host offers no task list could then never bring back a
// minimised dialog. So a dialog is modal only to the window it opens over,
// and every one that waits leads back to the main window.

// The window that dialogs open over while none waits, for as long as it
// lives.
void SetMainWindow(QWidget* window);

// The window a new dialog opens over: the dialog on top of those that wait,
// else the main window; none while there is no main window.
QWidget* WaitingDialogParent();

// Shows the dialog, modal to the window it opens over, until it is answered;
// the result of QDialog::exec().
int ExecWaitingDialog(QDialog& dialog);

// Shows the window normal, raised and active. A minimised window comes back
// in the size it had.
void BringToFront(QWidget& window);

// Brings every dialog that waits back in front of the main window, from the
// first to the one on top, which ends up active.
void BringBackWaitingDialogs();

}  // namespace quintrelo
