#pragma once

#include <QWidget>

namespace quintrelo::test_support {

// A window of the program's own that counts the mouse presses it takes.
class PressCountingWindow : public QWidget {
 public:
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override { ++presses; }
};

}  // namespace quintrelo::test_support
