#include "tools/files/file_content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& fileName, int error) {
  throw EInOutError(what + " \"" + fileName + "\": " + std::generic_category().message(error));
}

// Closes the descriptor on every way out of the read.
class FileHandle {
 public:
  explicit FileHandle(const std::string& fileName)
      : fd_(open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (fd_ < 0) {
      RaiseFileError("Unable to open file", fileName, errno);
    }
  }
  ~FileHandle() { close(fd_); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead) {
  const FileHandle file(fileName);
  struct stat status {};
  if (fstat(file.Fd(), &status) != 0) {
    RaiseFileError("Unable to open file", fileName, errno);
  }
  std::string content(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t count = read(file.Fd(), content.data() + filled, content.size() - filled);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      RaiseFileError("Stream read error in", fileName, errno);
    }
    if (count == 0) {
      if (onShortRead == ShortRead::Fail) {
        RaiseFileError("Stream read error in", fileName, EIO);
      }
      content.resize(filled);
      break;
    }
    filled += static_cast<std::size_t>(count);
  }
  return content;
}

}  // namespace quintrelo
