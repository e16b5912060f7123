// The bare Qt 6 Widgets tray program that the tray program's start-up is
// held against: a hidden window with a tab widget, and a tray icon.

#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QTabWidget(&window));
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::darkYellow);
  QSystemTrayIcon tray(QIcon(pixmap), &window);
  tray.setToolTip(QStringLiteral("bare tray"));
  tray.show();
  return QApplication::exec();
}
