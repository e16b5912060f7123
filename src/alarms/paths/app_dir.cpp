/*
 * Keeps the application directory in one file-level string, which InitAppDir fills and DoneAppDir
 * empties.
 */
#include "alarms/paths/app_dir.h"

#include <filesystem>

#include "tools/files/exe_name.h"

namespace quintrelo {

namespace {

std::string appDir;

}  // namespace

void InitAppDir() {
  InitAppDir(ReadExeNameOrRaise());
}

void InitAppDir(const std::string& executablePath) {
  const std::string expanded =
      std::filesystem::absolute(executablePath).lexically_normal().string();
  // Everything up to the last "/" is kept, so "/opt/q/alarm" gives "/opt/q/".
  appDir = expanded.substr(0, expanded.rfind('/') + 1);
}

void DoneAppDir() {
  appDir.clear();
}

std::string GetAppDir() {
  return appDir;
}

}  // namespace quintrelo
