#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>
#include <utility>

namespace quintrelo::test_support {

// Waits for the next modal window of type T to open, then lets `act` look at
// it and close it. Gives up with a test failure when none opens within about
// five seconds, so that a missing window cannot hang the test.
template <typename T>
void WhenModalOpens(std::function<void(T&)> act, int attemptsLeft = 500) {
  QTimer::singleShot(10, [act = std::move(act), attemptsLeft]() mutable {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    if (window != nullptr) {
      act(*window);
    } else if (attemptsLeft > 0) {
      WhenModalOpens<T>(std::move(act), attemptsLeft - 1);
    } else {
      ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " opened";
    }
  });
}

}  // namespace quintrelo::test_support
