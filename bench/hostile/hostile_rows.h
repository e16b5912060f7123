#pragma once

#include <string>
#include <vector>

namespace quintrelo::bench {

// One hostile or huge alarm file and the way it reaches the tray program.
struct HostileRow {
  enum class Road {
    Start,       // the program loads it at start and builds its pages hidden
    Opened,      // the same, then the window is opened
    NewVersion,  // a new version of it arrives while the window is shown
  };
  std::string Id;    // chooses the row on the command line
  std::string What;  // its text in the table
  Road How = Road::Start;
  std::string AlarmFile;    // an input's name; empty for none
  std::string NewVersion;   // Road::NewVersion: the input that arrives
  int Pages = 0;            // Opened, NewVersion: the tabs the window shows
  std::string DatapathIni;  // an input's name, taken as "Datapath.ini"
  double CpuGoalSeconds = 5;
  int Runs = 5;
};

inline constexpr double kPeakGoalMiB = 1024;

// The control's CPU time on the code before the hostile-input mends (see
// bench/README.md), in seconds.
inline constexpr double kControlReferenceSeconds = 0.102;

// Every row; the control may take 10 % more than CONTROLREFERENCESECONDS.
std::vector<HostileRow> HostileRows(double controlReferenceSeconds);

}  // namespace quintrelo::bench
