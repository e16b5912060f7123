#include "app/main/session_end.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

#include "support/loop_guard.h"

namespace quintrelo {
namespace {

using test_support::LoopGuard;

// Each signal that ends a session, starting from its default handling.
class SessionEndTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ASSERT_EQ(sigaction(GetParam(), &defaultAction, &previous_), 0);
  }
  void TearDown() override {
    sigaction(GetParam(), &previous_, nullptr);
    // An end that a nested loop took stays pending for the next loop;
    // one run of the main loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QApplication::exec();
  }

  static void (*HandlerOf(int signal))(int) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
  }

  int saves_ = 0;
  std::function<void()> countSave_ = [this] { ++saves_; };
  const LoopGuard guard_;

 private:
  struct sigaction previous_ {};
};

TEST_P(SessionEndTest, SignalBeforeTheLoopEndsItAsItStarts) {
  const SessionEnd session(countSave_);
  ASSERT_EQ(raise(GetParam()), 0);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(session.EndRequested());
  EXPECT_EQ(saves_, 0) << "the normal shutdown saves, after the loop";
}

TEST_P(SessionEndTest, SignalDuringADialogEndsTheDialogAndTheLoop) {
  const SessionEnd session(countSave_);
  bool dialogEnded = false;
  QTimer::singleShot(0, [&dialogEnded, signal = GetParam()] {
    QEventLoop dialog;
    QTimer::singleShot(0, [signal] { raise(signal); });
    dialog.exec();
    dialogEnded = true;
  });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(dialogEnded);
  EXPECT_TRUE(session.EndRequested());
}

// A dialog that the window's creation opens runs before the main loop; the
// end it took must not be forgotten.
TEST_P(SessionEndTest, SignalDuringADialogBeforeTheLoopIsKept) {
  const SessionEnd session(countSave_);
  QEventLoop dialog;
  QTimer::singleShot(0, [signal = GetParam()] { raise(signal); });
  EXPECT_EQ(dialog.exec(), 0);
  EXPECT_TRUE(session.EndRequested());
}

TEST_P(SessionEndTest, IgnoredSignalStaysIgnoredAndHandlersComeBack) {
  ASSERT_EQ(std::signal(GetParam(), SIG_IGN), SIG_DFL);
  {
    const SessionEnd session(countSave_);
    EXPECT_EQ(HandlerOf(GetParam()), SIG_IGN) << "started under nohup, say";
  }
  EXPECT_EQ(HandlerOf(GetParam()), SIG_IGN);

  ASSERT_EQ(std::signal(GetParam(), SIG_DFL), SIG_IGN);
  {
    const SessionEnd session(countSave_);
    EXPECT_NE(HandlerOf(GetParam()), SIG_DFL);
  }
  EXPECT_EQ(HandlerOf(GetParam()), SIG_DFL);
}

TEST_P(SessionEndTest, SaveQuietlyDropsTheError) {
  const SessionEnd session([] { throw std::runtime_error("disk full"); });
  EXPECT_NO_THROW(session.SaveQuietly());
}

// The platform calls exit() from the event loop when the display goes: the
// state is saved on the way out. An exit() on another thread could meet the
// state half-changed and leaves it alone.
TEST(SessionEndAtExit, SavesOnlyOnTheThreadThatMadeTheSession) {
  const struct {
    const char* name;
    bool onAnotherThread;
    bool saves;
  } cases[] = {{"exit on the session's thread", false, true},
               {"exit on another thread", true, false}};
  for (const auto& c : cases) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(saved[0]);
      const SessionEnd session([fd = saved[1]] { (void)!write(fd, "s", 1); });
      if (c.onAnotherThread) {
        std::thread([] { std::exit(0); }).join();
      }
      std::exit(0);
    }
    close(saved[1]);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    char byte;
    EXPECT_EQ(read(saved[0], &byte, 1) == 1, c.saves) << c.name;
    close(saved[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace quintrelo
