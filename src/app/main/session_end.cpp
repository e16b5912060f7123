#include "app/main/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "app/mainwindow/application.h"

namespace quintrelo {

namespace {

// The write end of the pipe from the signal handlers to the event loop. A
// handler may run on any thread; only a lock-free atomic is safe there.
std::atomic<int> signalPipeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// The read end of that pipe, or -1 when none could be made. The pipe is made
// once and never closed: a handler that runs on another thread while a
// session ends still writes into it, never into a file that took its number.
int SignalPipeReadEnd() {
  static const int readEnd = [] {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
      return -1;
    }
    signalPipeWrite = fds[1];
    return fds[0];
  }();
  return readEnd;
}

// The one instance whose state the exit saves; null while there is none.
std::atomic<const SessionEnd*> liveSessionEnd{nullptr};

void WriteSignalToPipe(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds enough to end the loop.
  (void)!write(signalPipeWrite.load(), &byte, 1);
  errno = savedErrno;
}

void SaveOnExit() {
  const SessionEnd* session = liveSessionEnd.load();
  if (session != nullptr) {
    session->SaveOnItsThread();
  }
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> saveState)
    : saveState_(std::move(saveState)), thread_(std::this_thread::get_id()) {
  if (SignalPipeReadEnd() >= 0) {
    notifier_ = std::make_unique<QSocketNotifier>(SignalPipeReadEnd(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { OnSignal(); });
    InstallHandlers();
  }
  commitData_ = QObject::connect(qApp, &QGuiApplication::commitDataRequest,
                                 [this](QSessionManager&) { SaveQuietly(); });
  static std::once_flag registered;
  std::call_once(registered, [] { std::atexit(SaveOnExit); });
  liveSessionEnd = this;
}

SessionEnd::~SessionEnd() {
  liveSessionEnd = nullptr;
  QObject::disconnect(commitData_);
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    if (replaced_[i]) {
      sigaction(kEndSignals[i], &previous_[i], nullptr);
    }
  }
}

void SessionEnd::SaveQuietly() const {
  try {
    saveState_();
  } catch (...) {
    // The state of the last successful save stays in the file.
  }
}

// Only the thread that made the session may touch the state: an exit() from
// another one could meet it half-changed. No Qt here: by now exit() may
// have destroyed what Qt made after this session.
void SessionEnd::SaveOnItsThread() const {
  if (std::this_thread::get_id() == thread_) {
    SaveQuietly();
  }
}

void SessionEnd::InstallHandlers() {
  struct sigaction action {};
  action.sa_handler = WriteSignalToPipe;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
    replaced_[i] = sigaction(kEndSignals[i], nullptr, &previous_[i]) == 0 &&
                   previous_[i].sa_handler != SIG_IGN &&
                   sigaction(kEndSignals[i], &action, nullptr) == 0;
  }
}

void SessionEnd::OnSignal() {
  char drained[64];
  while (read(SignalPipeReadEnd(), drained, sizeof drained) > 0) {
  }
  endRequested_ = true;
  TerminateApplication();
}

}  // namespace quintrelo
