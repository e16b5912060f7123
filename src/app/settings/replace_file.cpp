#include "app/settings/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/errors/errors.h"

namespace quintrelo {

namespace {

[[noreturn]] void RaiseWriteError(const std::string& path, int error) {
  throw EInOutError("Unable to write file \"" + path +
                    "\": " + std::generic_category().message(error));
}

void WriteAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written = write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written < 0) {
      throw std::system_error(errno, std::generic_category());
    }
    done += static_cast<std::size_t>(written);
  }
}

// The replacement keeps the access rights that the user gave the old file.
void TakeOverMode(int fd, const std::string& path) {
  struct stat old {};
  if (stat(path.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

void FillTemporary(int fd, const std::string& path, const std::string& content) {
  TakeOverMode(fd, path);
  WriteAll(fd, content);
  if (fsync(fd) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
}

}  // namespace

void ReplaceFileContent(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  // A leftover of a save that was cut off is stale; start from a new file.
  unlink(temporary.c_str());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    RaiseWriteError(path, errno);
  }
  try {
    FillTemporary(fd, path, content);
  } catch (const std::system_error& failure) {
    close(fd);
    unlink(temporary.c_str());
    RaiseWriteError(path, failure.code().value());
  }
  if (close(fd) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    RaiseWriteError(path, error);
  }
}

}  // namespace quintrelo
