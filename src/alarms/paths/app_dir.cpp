#include "alarms/paths/app_dir.h"

#include <filesystem>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

std::string appDir;

std::string ReadExecutableLink() {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    throw EInOutError("Unable to read \"/proc/self/exe\": " + error.message());
  }
  return target.string();
}

}  // namespace

void InitAppDir() {
  InitAppDir(ReadExecutableLink());
}

void InitAppDir(const std::string& executablePath) {
  const std::string expanded =
      std::filesystem::absolute(executablePath).lexically_normal().string();
  appDir = expanded.substr(0, expanded.rfind('/') + 1);
}

void DoneAppDir() {
  appDir.clear();
}

std::string GetAppDir() {
  return appDir;
}

}  // namespace quintrelo
