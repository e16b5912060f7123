#pragma once

#include <cstdint>
#include <string>

#include "support/temp_dir.h"

namespace quintrelo::test_support {

// A data directory of its own below a temporary application directory, as
// the program finds it at start-up, with the alarm file written there at
// explicit modification times.
class AlarmDataDir {
 public:
  AlarmDataDir();
  ~AlarmDataDir();
  AlarmDataDir(const AlarmDataDir&) = delete;
  AlarmDataDir& operator=(const AlarmDataDir&) = delete;

  std::string AlarmFile() const;
  // Writes Content and sets the modification time to Seconds since 1970
  // plus Nanoseconds.
  void WriteAlarmFile(const std::string& content, std::int64_t seconds, long nanoseconds = 0) const;
  void SetModificationTime(std::int64_t seconds, long nanoseconds = 0) const;
  // Puts a new file with Content and that modification time in place of the
  // alarm file by a rename, as an atomic writer does.
  void ReplaceAlarmFile(const std::string& content, std::int64_t seconds,
                        long nanoseconds = 0) const;
  void RemoveAlarmFile() const;

 private:
  TempDir temp_;
};

}  // namespace quintrelo::test_support
