#pragma once

#include <QCoreApplication>
#include <QTimer>

namespace quintrelo::test_support {

// Ends a test's event loop that the program fails to end.
class LoopGuard {
 public:
  LoopGuard() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timer_.start(10000);
  }

 private:
  QTimer timer_;
};

}  // namespace quintrelo::test_support
