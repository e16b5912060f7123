#include "alarms/paths/load_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

[[noreturn]] void RaiseReadError(const std::string& what, const std::string& fileName, int error) {
  throw EInOutError(what + " \"" + fileName + "\": " + std::generic_category().message(error));
}

// Closes the descriptor on every way out of the read.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { close(fd_); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void LoadFileToString(const std::string& fileName, std::string& content) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    RaiseReadError("Unable to open file", fileName, errno);
  }
  const FileHandle file(fd);
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) {
    RaiseReadError("Unable to open file", fileName, errno);
  }
  // A directory opens for reading on Linux but holds no content to read.
  if (S_ISDIR(status.st_mode)) {
    RaiseReadError("Unable to open file", fileName, EISDIR);
  }
  content.assign(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t got = read(file.Get(), content.data() + done, content.size() - done);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      RaiseReadError("Stream read error in", fileName, got < 0 ? errno : EIO);
    }
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace quintrelo
