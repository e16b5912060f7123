#include <cstdio>
#include <exception>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"
#include "app/main/start_up.h"

// The directories come first, also for a second copy of the program, which
// creates a missing data directory before it ends.
int main(int argc, char** argv) {
  try {
    quintrelo::InitAppDir();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  quintrelo::InitDataDir();
  return quintrelo::StartUp(argc, argv);
}
