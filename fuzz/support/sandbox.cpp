#include "support/sandbox.h"

#include <sys/stat.h>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"
#include "support/temp_dir.h"

namespace quintrelo::fuzz {

namespace {

// Every settings write syncs its file; in memory that costs microseconds,
// on a disk far more than the whole run.
std::string TempBase() {
  struct stat status {};
  return stat("/dev/shm", &status) == 0 && S_ISDIR(status.st_mode) ? "/dev/shm" : "/tmp";
}

}  // namespace

const std::string& SandboxAppDir() {
  static const test_support::TempDir dir(TempBase());
  static const std::string appDir = [] {
    InitAppDir(dir.Path() + "/alarmfunktion");
    return GetAppDir();
  }();
  return appDir;
}

const std::string& SandboxDataDir() {
  static const std::string dataDir = [] {
    SandboxAppDir();
    InitDataDir();
    return GetDataDir();
  }();
  return dataDir;
}

}  // namespace quintrelo::fuzz
