#include "app/main/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include "app/mainwindow/application.h"

namespace quintrelo {

namespace {

// Read by the signal handler, so a plain descriptor number.
volatile std::sig_atomic_t signalPipe = -1;

// The one instance whose state the exit saves; null while there is none.
std::atomic<const SessionEnd*> liveSessionEnd{nullptr};

void WriteSignalToPipe(int) {
  const int savedErrno = errno;
  const char byte = 1;
  // A full pipe already holds enough to end the loop.
  (void)!write(signalPipe, &byte, 1);
  errno = savedErrno;
}

// Only the GUI thread may touch the state: an exit() from another thread
// could meet it half-changed.
void SaveOnExit() {
  const SessionEnd* session = liveSessionEnd.load();
  if (session != nullptr && QThread::currentThread() == qApp->thread()) {
    session->SaveQuietly();
  }
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> saveState) : saveState_(std::move(saveState)) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    pipeRead_ = UniqueFd(fds[0]);
    pipeWrite_ = UniqueFd(fds[1]);
    signalPipe = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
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
  signalPipe = -1;
}

void SessionEnd::SaveQuietly() const {
  try {
    saveState_();
  } catch (...) {
    // The state of the last successful save stays in the file.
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
  while (read(pipeRead_.Get(), drained, sizeof drained) > 0) {
  }
  endRequested_ = true;
  TerminateApplication();
}

}  // namespace quintrelo
