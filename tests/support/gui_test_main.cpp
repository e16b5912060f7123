// Runs widget tests headless: Qt's offscreen platform unless a display is
// asked for, and a private runtime directory so that Qt does not complain.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const QTemporaryDir runtimeDir;  // created with mode 0700, as Qt wants it
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
