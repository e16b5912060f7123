#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hostile/hostile_rows.h"
#include "support/child_process.h"

namespace quintrelo::bench {

// Where the inputs lie, where the homes of the runs go, the tray program
// that the rows at start run, and the limits of every child.
struct RunSetting {
  std::filesystem::path Inputs;
  std::filesystem::path Work;
  std::filesystem::path Program;
  ChildLimits Limits;
};

// One measurement of a row, each process a fresh one.
struct RunOutcome {
  std::string Failure;  // empty, or how a process ended that should not have
  double CpuSeconds = 0;
  double PeakMiB = 0;
  // Road::NewVersion: the same steps without the new version, whose CPU
  // time is taken off the row's.
  double BaselineCpuSeconds = 0;
  double BaselinePeakMiB = 0;
};

// Gives the row's program a home of its own below the work folder, with its
// alarm file and "Datapath.ini" in place, and measures it run by run.
class RowRuns {
 public:
  RowRuns(const HostileRow& row, const RunSetting& setting);

  RunOutcome RunOnce() const;

 private:
  RunOutcome RunAtStart() const;
  RunOutcome RunOpened() const;
  RunOutcome RunNewVersion() const;
  std::vector<std::string> ShownWindowCommand(bool withNewVersion) const;
  ChildEnd RunShownWindow(bool withNewVersion) const;

  const HostileRow& row_;
  const RunSetting& setting_;
  std::filesystem::path home_;
};

}  // namespace quintrelo::bench
