// The tray program on hostile and huge alarm files: each run is a fresh
// process, whose CPU time (user and system) and peak resident memory come
// from wait4. A row stops after a run that ends abnormally (killed at the
// timeout or the memory guard, crashed, wrong pages), and once its runs have
// taken the row's time budget, so that slow rows get fewer runs.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hostile/hostile_rows.h"
#include "hostile/row_runs.h"
#include "support/inputs.h"
#include "support/report.h"
#include "support/statistics.h"

namespace quintrelo::bench {
namespace {

struct Options {
  RunSetting Setting;
  double RowBudgetSeconds = 60;
  double ControlReferenceSeconds = kControlReferenceSeconds;
  std::set<std::string> Chosen;  // row ids; empty for every row
};

struct Collected {
  std::vector<double> Cpu, Peak, BaselineCpu, BaselinePeak;
  std::string Failure;
};

Collected Measure(const HostileRow& row, const Options& options) {
  const RowRuns runs(row, options.Setting);
  const auto start = std::chrono::steady_clock::now();
  Collected collected;
  for (int run = 0; run < row.Runs; ++run) {
    const RunOutcome outcome = runs.RunOnce();
    if (!outcome.Failure.empty()) {
      // The figures of an abnormal end stand alone: they are only a bound.
      collected = {{outcome.CpuSeconds}, {outcome.PeakMiB}, {}, {}, outcome.Failure};
      break;
    }
    collected.Cpu.push_back(outcome.CpuSeconds);
    collected.Peak.push_back(outcome.PeakMiB);
    collected.BaselineCpu.push_back(outcome.BaselineCpuSeconds);
    collected.BaselinePeak.push_back(outcome.BaselinePeakMiB);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() > options.RowBudgetSeconds) {
      break;
    }
  }
  return collected;
}

void Report(const HostileRow& row, const Collected& collected, const Options& options) {
  Print(LimitRow{row.What, static_cast<int>(collected.Cpu.size()), collected.Failure,
                 SpreadOf(collected.Cpu), row.CpuGoalSeconds, SpreadOf(collected.Peak),
                 kPeakGoalMiB, options.Setting.Limits.TimeoutSeconds});
  if (row.How == HostileRow::Road::NewVersion && collected.Failure.empty()) {
    std::printf(
        "note\t%s: the baseline (first version shown, a tick without a new version) takes "
        "%s s and %s MiB, median (min–max) of %zu runs\n",
        row.What.c_str(), SpreadText(SpreadOf(collected.BaselineCpu)).c_str(),
        SpreadText(SpreadOf(collected.BaselinePeak)).c_str(), collected.BaselineCpu.size());
  }
  std::fflush(stdout);
}

// The program's start without an alarm file: the fixed part of every row
// that runs the program.
void ReportBareStart(const Options& options) {
  HostileRow none;
  none.Id = "no_alarm_file";
  const Collected collected = Measure(none, options);
  Require(collected.Failure.empty(), "the program starts without an alarm file");
  std::printf(
      "note\tthe tray program without an alarm file: %s s CPU and %s MiB, median (min–max) of %zu "
      "runs\n",
      SpreadText(SpreadOf(collected.Cpu)).c_str(), SpreadText(SpreadOf(collected.Peak)).c_str(),
      collected.Cpu.size());
}

const char* ValueAfter(int& index, int argc, char** argv) {
  Require(index + 1 < argc, std::string(argv[index]) + " has a value");
  return argv[++index];
}

double NumberAfter(int& index, int argc, char** argv) {
  return std::atof(ValueAfter(index, argc, argv));
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  // The children run in folders of their own.
  options.Setting.Inputs = std::filesystem::absolute(argv[1]);
  options.Setting.Work = std::filesystem::absolute(argv[2]);
  options.Setting.Program = BENCH_TRAY_PROGRAM;
  options.Setting.Limits = {120, 8192};
  for (int index = 3; index < argc; ++index) {
    if (std::strcmp(argv[index], "--timeout") == 0) {
      options.Setting.Limits.TimeoutSeconds = NumberAfter(index, argc, argv);
    } else if (std::strcmp(argv[index], "--memory-guard") == 0) {
      options.Setting.Limits.MemoryGuardMiB = NumberAfter(index, argc, argv);
    } else if (std::strcmp(argv[index], "--row-budget") == 0) {
      options.RowBudgetSeconds = NumberAfter(index, argc, argv);
    } else if (std::strcmp(argv[index], "--program") == 0) {
      options.Setting.Program = std::filesystem::absolute(ValueAfter(index, argc, argv));
    } else if (std::strcmp(argv[index], "--control-reference") == 0) {
      options.ControlReferenceSeconds = NumberAfter(index, argc, argv);
    } else {
      options.Chosen.insert(argv[index]);
    }
  }
  return options;
}

}  // namespace
}  // namespace quintrelo::bench

int main(int argc, char** argv) {
  using namespace quintrelo::bench;
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s <inputs> <work folder> [--timeout s] [--memory-guard MiB] "
                 "[--row-budget s] [--program tray program] [--control-reference s] [row id...]\n",
                 argv[0]);
    return 2;
  }
  const Options options = ParseOptions(argc, argv);
  for (const HostileRow& row : HostileRows(options.ControlReferenceSeconds)) {
    if (options.Chosen.empty() || options.Chosen.count(row.Id) != 0) {
      Report(row, Measure(row, options), options);
    }
  }
  ReportBareStart(options);
  std::printf("note\truns killed after %g s or above %g MiB resident; each row at most %g s\n",
              options.Setting.Limits.TimeoutSeconds, options.Setting.Limits.MemoryGuardMiB,
              options.RowBudgetSeconds);
  return 0;
}
