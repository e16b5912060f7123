/*
 * Copies the container to WORK/qdaten/alarm.rup, replacing any earlier copy. It then points the
 * program's app and data directories at WORK, so the alarm code reads that copy.
 */
#include "support/alarm_dir.h"

#include <filesystem>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"
#include "support/inputs.h"

namespace quintrelo::bench {

std::string PrepareAlarmFile(const std::string& work, const std::string& container) {
  const std::filesystem::path dataDir = std::filesystem::path(work) / "qdaten";
  std::filesystem::create_directories(dataDir);
  const std::filesystem::path alarmFile = dataDir / "alarm.rup";
  std::filesystem::copy_file(container, alarmFile,
                             std::filesystem::copy_options::overwrite_existing);
  InitAppDir((std::filesystem::path(work) / "quintrelo_bench").string());
  InitDataDir();
  // The data directory is derived by InitDataDir, so this check stops the bench if it resolves
  // anywhere else.
  Require(GetDataDir() == dataDir.string() + "/", "the data directory lies below " + work);
  return alarmFile.string();
}

}  // namespace quintrelo::bench
