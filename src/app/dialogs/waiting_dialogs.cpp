/*
 * Opens waiting dialogs over the main window or the top dialog, and brings back the chain of
 * waiting dialogs. The main window is held in a QPointer, so it reads as null once that window is
 * destroyed.
 */
#include "app/dialogs/waiting_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace quintrelo {

namespace {

QPointer<QWidget>& MainWindow() {
  static QPointer<QWidget> window;
  return window;
}

// Falls back to null when the dialog has no parent, and so ends the walk.
QWidget* WindowBelow(const QWidget& dialog) {
  const QWidget* parent = dialog.parentWidget();
  return parent != nullptr ? parent->window() : nullptr;
}

}  // namespace

void SetMainWindow(QWidget* window) {
  MainWindow() = window;
}

QWidget* WaitingDialogParent() {
  QWidget* top = QApplication::activeModalWidget();
  // An open modal dialog wins, so a new dialog stacks on the one that waits.
  return top != nullptr ? top : MainWindow().data();
}

int ExecWaitingDialog(QDialog& dialog) {
  dialog.setWindowModality(Qt::WindowModal);
  return dialog.exec();
}

void BringToFront(QWidget& window) {
  // Only the minimised flag is cleared, so a maximised window stays maximised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

void BringBackWaitingDialogs() {
  std::vector<QWidget*> waiting;
  // Walks down from the top modal dialog through the windows of the parents until it reaches the
  // main window.
  for (QWidget* dialog = QApplication::activeModalWidget();
       dialog != nullptr && dialog != MainWindow(); dialog = WindowBelow(*dialog)) {
    waiting.push_back(dialog);
  }
  // Goes in reverse, so the top dialog is raised last and ends up active.
  std::for_each(waiting.rbegin(), waiting.rend(), [](QWidget* dialog) { BringToFront(*dialog); });
}

}  // namespace quintrelo
