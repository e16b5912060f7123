// The tray program's start-up against a bare Qt tray program: both run under
// Qt's offscreen platform with the idle probe preloaded, which ends each run
// when its event loop first waits (see idle_probe.cpp). Runs alternate
// between the two; each side gives its median, minimum and maximum.

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/statistics.h"

namespace quintrelo::bench {
namespace {

namespace fs = std::filesystem;

struct Startup {
  double Seconds = 0;
  double PeakMiB = 0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

Startup RunOnce(const std::string& program, const std::string& probeOut,
                const char* argument = nullptr) {
  fs::remove(probeOut);
  std::vector<std::string> arguments{program};
  if (argument != nullptr) {
    arguments.emplace_back(argument);
  }
  const ChildCommand command(
      arguments, {"QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + BENCH_IDLE_PROBE,
                  "BENCH_PROBE_OUT=" + probeOut});
  const long long start = MonotonicNs();
  // The probe ends the child; one that never idles is killed.
  const ChildEnd end = AwaitChild(command.Spawn(), ChildLimits{});
  Require(end.How != ChildEnd::Kind::TimedOut, program + " reaches its event loop within 30 s");
  std::ifstream report(probeOut);
  long long idle = 0;
  long kib = 0;
  Require(static_cast<bool>(report >> idle >> kib), program + " reported its idle event loop");
  return {static_cast<double>(idle - start) / 1e9, static_cast<double>(kib) / 1024.0};
}

// The tray program takes its directories from where its executable lies:
// a copy of it gets a home of its own with the alarm file, if any, in
// "qdaten".
std::string HomedProgram(const fs::path& home, const std::string& alarmFile) {
  fs::remove_all(home);
  fs::create_directories(home / "qdaten");
  if (!alarmFile.empty()) {
    fs::copy_file(alarmFile, home / "qdaten" / "alarm.rup");
  }
  fs::copy_file(BENCH_TRAY_PROGRAM, home / "alarmfunktion");
  return (home / "alarmfunktion").string();
}

}  // namespace
}  // namespace quintrelo::bench

int main(int argc, char** argv) {
  using namespace quintrelo::bench;
  if (argc != 4) {
    std::fprintf(
        stderr, "usage: %s <work folder> <alarm file, or empty for none> <its name in the table>\n",
        argv[0]);
    return 2;
  }
  const fs::path work = argv[1];
  const std::string program = HomedProgram(work / "tray", argv[2]);
  const std::string probeOut = (work / "probe.out").string();
  constexpr const char* kTextAndSvg = "--text-and-svg";
  std::vector<double> oursSeconds, bareSeconds, oursMiB, bareMiB, fullerSeconds, fullerMiB;
  RunOnce(program, probeOut);  // warms the page cache for both
  RunOnce(BENCH_BARE_TRAY, probeOut);
  for (int run = 0; run < 9; ++run) {
    const Startup ours = RunOnce(program, probeOut);
    const Startup bare = RunOnce(BENCH_BARE_TRAY, probeOut);
    const Startup fuller = RunOnce(BENCH_BARE_TRAY, probeOut, kTextAndSvg);
    oursSeconds.push_back(ours.Seconds);
    bareSeconds.push_back(bare.Seconds);
    oursMiB.push_back(ours.PeakMiB);
    bareMiB.push_back(bare.PeakMiB);
    fullerSeconds.push_back(fuller.Seconds);
    fullerMiB.push_back(fuller.PeakMiB);
  }
  const std::string name = argv[3];
  const auto milliseconds = [](double seconds) { return seconds * 1e3; };
  Print({"tray program, start to first refresh done, " + name + " (bare Qt tray program)",
         SpreadOf(oursSeconds, milliseconds), SpreadOf(bareSeconds, milliseconds), "ms", false,
         1.2});
  Print({"tray program, peak resident memory, " + name + " (bare Qt tray program)",
         SpreadOf(oursMiB), SpreadOf(bareMiB), "MiB", false, 1.2});
  std::printf(
      "note\t%s: the bare tray program with a text label and the SVG icon takes %s ms and %s MiB, "
      "median (min–max) of %zu runs\n",
      name.c_str(), SpreadText(SpreadOf(fullerSeconds, milliseconds)).c_str(),
      SpreadText(SpreadOf(fullerMiB)).c_str(), fullerSeconds.size());
  return 0;
}
