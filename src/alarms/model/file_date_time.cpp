#include "alarms/model/file_date_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintrelo {

TDateTime GetFileDateTime(const std::string& fileName, TFileIdentity& identity) {
  identity = {};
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
  identity = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec, status.st_size, status.st_dev,
              status.st_ino};
  return UnixTimeToLocalDateTime(identity.Seconds, identity.Nanoseconds);
}

}  // namespace quintrelo
