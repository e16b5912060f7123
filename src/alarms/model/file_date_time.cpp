/*
 * Reads a file's modification time and identity through one open descriptor, so time, size and
 * inode all describe the same file.
 */
#include "alarms/model/file_date_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintrelo {

TDateTime GetFileDateTime(const std::string& fileName, TFileIdentity& identity) {
  // Cleared first, so every failing return hands back the empty identity.
  identity = {};
  // O_NONBLOCK keeps the open from waiting when the name is a FIFO with no writer.
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return kUnreadableFileTime;
  }
  struct stat status {};
  const bool statusRead = fstat(fd, &status) == 0;
  close(fd);
  if (!statusRead) {
    return kUnreadableFileTime;
  }
  identity = {.Seconds = status.st_mtim.tv_sec,
              .Nanoseconds = status.st_mtim.tv_nsec,
              .Size = status.st_size,
              .Device = status.st_dev,
              .Inode = status.st_ino,
              .ChangeSeconds = status.st_ctim.tv_sec,
              .ChangeNanoseconds = status.st_ctim.tv_nsec};
  return UnixTimeToLocalDateTime(identity.Seconds, identity.Nanoseconds);
}

}  // namespace quintrelo
