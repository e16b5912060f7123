// The bare Qt 6 Widgets tray program that the tray program's start-up is
// held against: a hidden window with a tab widget, and a tray icon. Given
// "--text-and-svg", its window also holds a label with a text, whose size
// makes Qt load its fonts, and the tray shows the program's SVG icon: what
// a window like the tray program's costs beyond the bare one.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
  const bool textAndSvg = argc > 1 && std::strcmp(argv[1], "--text-and-svg") == 0;
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QTabWidget(&window));
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::darkYellow);
  QIcon icon(pixmap);
  if (textAndSvg) {
    auto* label = new QLabel(QStringLiteral("Allgemeine Hinweise"), &window);
    layout->addWidget(label);
    label->sizeHint();
    icon = QIcon(QStringLiteral(BENCH_SVG_ICON));
  }
  QSystemTrayIcon tray(icon, &window);
  tray.setToolTip(QStringLiteral("bare tray"));
  tray.show();
  return QApplication::exec();
}
