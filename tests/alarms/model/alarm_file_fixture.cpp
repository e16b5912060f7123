/*
 * Sets up an application directory inside a per-object temporary directory and writes, stamps,
 * replaces and removes the alarm file in the data directory found from it. The data directory is
 * set up after the application directory, and the destructor releases the application directory.
 * SetTime, rename and unlink failures throw std::system_error carrying errno.
 */
#include "alarms/model/alarm_file_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "alarms/paths/app_dir.h"
#include "alarms/paths/data_dir.h"

namespace quintrelo::test_support {

AlarmDataDir::AlarmDataDir() {
  InitAppDir(temp_.Path() + "/alarm");
  InitDataDir();
}

AlarmDataDir::~AlarmDataDir() {
  DoneAppDir();
}

std::string AlarmDataDir::AlarmFile() const {
  return temp_.Path() + "/qdaten/alarm.rup";
}

void AlarmDataDir::WriteAlarmFile(const std::string& content, std::int64_t seconds,
                                  long nanoseconds) const {
  WriteFile(AlarmFile(), content);
  SetModificationTime(seconds, nanoseconds);
}

namespace {

void SetTime(const std::string& path, std::int64_t seconds, long nanoseconds) {
  // The first entry keeps the access time; the second sets the modification time with nanoseconds,
  // on a link itself rather than its target.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanoseconds}};
  if (utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
    throw std::system_error(errno, std::generic_category(), "utimensat " + path);
  }
}

}  // namespace

void AlarmDataDir::SetModificationTime(std::int64_t seconds, long nanoseconds) const {
  SetTime(AlarmFile(), seconds, nanoseconds);
}

void AlarmDataDir::ReplaceAlarmFile(const std::string& content, std::int64_t seconds,
                                    long nanoseconds) const {
  const std::string replacement = AlarmFile() + ".neu";
  // Stamped before the rename, so the alarm file never shows the new content with an old time.
  WriteFile(replacement, content);
  SetTime(replacement, seconds, nanoseconds);
  if (rename(replacement.c_str(), AlarmFile().c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "rename " + replacement);
  }
}

void AlarmDataDir::RemoveAlarmFile() const {
  if (unlink(AlarmFile().c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "unlink " + AlarmFile());
  }
}

}  // namespace quintrelo::test_support
