/*
 * Loads Qt's German base translation from the given directory and installs it; if the file cannot
 * be loaded, nothing is installed.
 */
#include "app/mainwindow/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace quintrelo {

void InstallQtGermanTranslation(const QString& directory) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_de"), directory)) {
    QCoreApplication::installTranslator(translator.release());
  }
}

}  // namespace quintrelo
