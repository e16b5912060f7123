#include "tools/files/file_content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "tools/errors/errors.h"
#include "tools/files/unique_fd.h"

namespace quintrelo {

namespace {

[[noreturn]] void RaiseFileError(const std::string& what, const std::string& fileName, int error) {
  throw EInOutError(what + " \"" + fileName + "\": " + std::generic_category().message(error));
}

UniqueFd OpenForReading(const std::string& fileName) {
  UniqueFd file(open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.IsOpen()) {
    RaiseFileError("Unable to open file", fileName, errno);
  }
  return file;
}

// How many bytes there are to read: a regular file's size at opening. A FIFO
// or a device has no size, and reading one might never end.
std::int64_t ReadableSize(const UniqueFd& file, const std::string& fileName) {
  struct stat status {};
  if (fstat(file.Get(), &status) != 0) {
    RaiseFileError("Unable to open file", fileName, errno);
  }
  if (S_ISDIR(status.st_mode)) {
    RaiseFileError("Stream read error in", fileName, EISDIR);
  }
  return S_ISREG(status.st_mode) ? status.st_size : 0;
}

// Fills BUFFER from the file's current position; gives how many bytes the
// file held for it.
std::size_t ReadInto(const UniqueFd& file, std::string& buffer, const std::string& fileName) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = read(file.Get(), buffer.data() + filled, buffer.size() - filled);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      RaiseFileError("Stream read error in", fileName, errno);
    }
    if (count == 0) {
      break;
    }
    filled += static_cast<std::size_t>(count);
  }
  return filled;
}

}  // namespace

std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead,
                            std::int64_t maxSize) {
  const UniqueFd file = OpenForReading(fileName);
  const std::int64_t size = ReadableSize(file, fileName);
  if (size > maxSize) {
    throw EFileTooLarge("File too large \"" + fileName + "\": " + std::to_string(size) +
                        " bytes, at most " + std::to_string(maxSize) + " taken");
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  const std::size_t filled = ReadInto(file, content, fileName);
  if (filled < content.size()) {
    if (onShortRead == ShortRead::Fail) {
      RaiseFileError("Stream read error in", fileName, EIO);
    }
    content.resize(filled);
  }
  return content;
}

std::string ReadFileHead(const std::string& fileName, std::size_t count) {
  const UniqueFd file = OpenForReading(fileName);
  const auto size = static_cast<std::size_t>(ReadableSize(file, fileName));
  std::string head(std::min(size, count), '\0');
  head.resize(ReadInto(file, head, fileName));
  return head;
}

}  // namespace quintrelo
