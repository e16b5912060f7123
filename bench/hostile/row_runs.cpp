#include "hostile/row_runs.h"

#include <string>
#include <utility>
#include <vector>

#include "support/inputs.h"

namespace quintrelo::bench {
namespace {

namespace fs = std::filesystem;

// The shown-window program's exit code when the window does not show the
// pages of the last version.
constexpr int kWrongPages = 3;

std::string FailureOf(const ChildEnd& end) {
  switch (end.How) {
    case ChildEnd::Kind::TimedOut:
      return "timeout";
    case ChildEnd::Kind::OverMemory:
      return "memory guard";
    case ChildEnd::Kind::Signalled:
      return "signal " + std::to_string(end.Status);
    case ChildEnd::Kind::Exited:
      break;
  }
  return end.Status == 0 ? "" : "exit " + std::to_string(end.Status);
}

std::string ShownFailure(const ChildEnd& end) {
  return end.How == ChildEnd::Kind::Exited && end.Status == kWrongPages ? "wrong pages"
                                                                        : FailureOf(end);
}

RunOutcome Outcome(const ChildEnd& end, std::string failure) {
  return {std::move(failure), end.CpuSeconds, end.PeakMiB};
}

// The alarm file stays where the inputs lie: a link is all the program needs.
void LinkInput(const fs::path& inputs, const std::string& name, const fs::path& link) {
  const fs::path input = inputs / name;
  Require(fs::exists(input), "input " + input.string() + " is there (run ./bench.sh)");
  fs::create_directories(link.parent_path());
  fs::create_symlink(fs::absolute(input), link);
}

}  // namespace

// The tray program takes its directories from where its executable lies,
// the data directory named by "Datapath.ini" from its working directory.
RowRuns::RowRuns(const HostileRow& row, const RunSetting& setting)
    : row_(row), setting_(setting), home_(setting.Work / "hostile" / row.Id) {
  fs::remove_all(home_);
  fs::create_directories(home_);
  if (row_.How != HostileRow::Road::Start) {
    return;  // the shown-window program places its alarm file itself
  }
  fs::copy_file(setting_.Program, home_ / "alarmfunktion");
  const fs::path dataDir = home_ / (row_.DatapathIni.empty() ? "qdaten" : "daten");
  fs::create_directories(dataDir);
  if (!row_.AlarmFile.empty()) {
    LinkInput(setting_.Inputs, row_.AlarmFile, dataDir / "alarm.rup");
  }
  if (!row_.DatapathIni.empty()) {
    LinkInput(setting_.Inputs, row_.DatapathIni, home_ / "Datapath.ini");
  }
}

RunOutcome RowRuns::RunOnce() const {
  switch (row_.How) {
    case HostileRow::Road::Start:
      return RunAtStart();
    case HostileRow::Road::Opened:
      return RunOpened();
    case HostileRow::Road::NewVersion:
      break;
  }
  return RunNewVersion();
}

// The real program until its event loop first waits, after the first
// refresh, where the idle probe ends it.
RunOutcome RowRuns::RunAtStart() const {
  const fs::path probeOut = home_ / "probe.out";
  fs::remove(probeOut);
  const ChildCommand program(
      {(home_ / "alarmfunktion").string()},
      {"QT_QPA_PLATFORM=offscreen", std::string("LD_PRELOAD=") + BENCH_IDLE_PROBE,
       "BENCH_PROBE_OUT=" + probeOut.string()},
      home_.string());
  const ChildEnd end = AwaitChild(program.Spawn(), setting_.Limits);
  std::string failure = FailureOf(end);
  if (failure.empty() && !fs::exists(probeOut)) {
    failure = "ended before its event loop";
  }
  return Outcome(end, failure);
}

std::vector<std::string> RowRuns::ShownWindowCommand(bool withNewVersion) const {
  std::vector<std::string> command = {BENCH_SHOWN_WINDOW, home_.string(),
                                      std::to_string(row_.Pages),
                                      (setting_.Inputs / row_.AlarmFile).string()};
  if (withNewVersion) {
    command.push_back((setting_.Inputs / row_.NewVersion).string());
  }
  return command;
}

ChildEnd RowRuns::RunShownWindow(bool withNewVersion) const {
  const ChildCommand command(ShownWindowCommand(withNewVersion), {"QT_QPA_PLATFORM=offscreen"},
                             home_.string());
  return AwaitChild(command.Spawn(), setting_.Limits);
}

// Created as the program creates its window, which is then opened; its start
// is part of the figures, as in the program's own rows.
RunOutcome RowRuns::RunOpened() const {
  const ChildEnd end = RunShownWindow(false);
  return Outcome(end, ShownFailure(end));
}

// The window shows the first version when the new one arrives; the same
// steps without the new version, run just before, are the baseline.
RunOutcome RowRuns::RunNewVersion() const {
  const ChildEnd base = RunShownWindow(false);
  if (const std::string failure = ShownFailure(base); !failure.empty()) {
    return Outcome(base, "baseline: " + failure);
  }
  const ChildEnd end = RunShownWindow(true);
  RunOutcome outcome = Outcome(end, ShownFailure(end));
  if (outcome.Failure.empty()) {
    outcome.CpuSeconds -= base.CpuSeconds;
  }
  outcome.BaselineCpuSeconds = base.CpuSeconds;
  outcome.BaselinePeakMiB = base.PeakMiB;
  return outcome;
}

}  // namespace quintrelo::bench
