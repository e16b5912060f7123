#pragma once

#include <QMetaObject>

#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

class QSocketNotifier;

namespace quintrelo {

// The end of the desktop session must not lose the reminder state, however
// it reaches the tray program:
// - SIGTERM, SIGHUP or SIGINT end the event loop, and the normal shutdown
//   saves; the handler only writes to a pipe that the loop watches. A
//   signal the program was started with ignored (nohup) stays ignored.
// - The session manager's request to commit data saves at once.
// - On the loss of the display the platform plugin calls exit() from the
//   event loop; the state is saved on the way out, by SaveState alone, which
//   must then rely on nothing that static destruction may have ended.
// Made after the application object and before the main window, so that a
// signal during the window's creation counts too.
class SessionEnd {
 public:
  explicit SessionEnd(std::function<void()> saveState);
  ~SessionEnd();
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // Whether a signal asked the program to end. A request that a nested
  // event loop (a dialog's) took before the main loop ran is lost to
  // QApplication::exec(), so the caller asks before it starts the loop.
  bool EndRequested() const { return endRequested_; }

  // Saves and drops any error: at these points no one is left to tell.
  void SaveQuietly() const;
  // As SaveQuietly, but only on the thread that made the session.
  void SaveOnItsThread() const;

 private:
  static constexpr std::array kEndSignals = {SIGTERM, SIGHUP, SIGINT};

  void InstallHandlers();
  void OnSignal();

  std::function<void()> saveState_;
  std::thread::id thread_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QMetaObject::Connection commitData_;
  // Per signal: whether this replaced its handler, and what it replaced.
  std::array<bool, kEndSignals.size()> replaced_{};
  std::array<struct sigaction, kEndSignals.size()> previous_{};
  bool endRequested_ = false;
};

}  // namespace quintrelo
