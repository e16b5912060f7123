// Preloaded into a Qt program (LD_PRELOAD) by the start-up benchmark: once
// the program has entered QApplication::exec() and its event loop first
// waits for events, start-up is over. So it is when a message box waits for
// its answer: an error of the first refresh is reported before the program's
// own event loop runs. The probe then writes the moment
// (CLOCK_MONOTONIC, in ns) and the peak resident memory (VmHWM, in KiB) to
// the file that BENCH_PROBE_OUT names and ends the process. The program
// itself is not changed.

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool inEventLoop = false;

long PeakResidentKiB() {
  FILE* status = std::fopen("/proc/self/status", "r");
  long kib = -1;
  char line[256];
  while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
    }
  }
  if (status != nullptr) {
    std::fclose(status);
  }
  return kib;
}

// A wait that may block, inside the event loop: the program is idle.
void ReportIfIdle(bool mayBlock) {
  if (!inEventLoop || !mayBlock) {
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  const long kib = PeakResidentKiB();
  if (const char* path = std::getenv("BENCH_PROBE_OUT")) {
    if (FILE* out = std::fopen(path, "w")) {
      std::fprintf(out, "%lld %ld\n", ns, kib);
      std::fclose(out);
    }
  }
  _exit(0);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// QApplication::exec(), as the program calls it.
extern "C" int _ZN12QApplication4execEv() {
  inEventLoop = true;
  static const auto exec = Next<int (*)()>("_ZN12QApplication4execEv");
  return exec();
}

// QEventLoop::exec(), as a modal message box runs it; its flags are a plain
// int in the calling convention.
extern "C" int _ZN10QEventLoop4execE6QFlagsINS_17ProcessEventsFlagEE(void* loop, int flags) {
  inEventLoop = true;
  static const auto exec =
      Next<int (*)(void*, int)>("_ZN10QEventLoop4execE6QFlagsINS_17ProcessEventsFlagEE");
  return exec(loop, flags);
}

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
  ReportIfIdle(timeout != 0);
  static const auto next = Next<int (*)(pollfd*, nfds_t, int)>("poll");
  return next(fds, count, timeout);
}

extern "C" int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask) {
  ReportIfIdle(timeout == nullptr || timeout->tv_sec != 0 || timeout->tv_nsec != 0);
  static const auto next =
      Next<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*)>("ppoll");
  return next(fds, count, timeout, mask);
}
