#include "alarms/model/file_date_time.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintrelo {

TDateTime GetFileDateTime(const std::string& fileName) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    return kUnreadableFileTime;
  }
  struct stat status {};
  const bool statusRead = fstat(fd, &status) == 0;
  close(fd);
  return statusRead ? UnixTimeToLocalDateTime(status.st_mtime) : kUnreadableFileTime;
}

}  // namespace quintrelo
