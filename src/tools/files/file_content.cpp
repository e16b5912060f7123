#include "tools/files/file_content.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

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

// Fills BUFFER from FROM on with the file's next bytes; gives how far the
// file filled it.
std::size_t FillFrom(const UniqueFd& file, std::string& buffer, std::size_t from,
                     const std::string& fileName) {
  std::size_t filled = from;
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

// The first COUNT bytes of a file of SIZE bytes, fewer when it holds fewer.
std::string ReadHead(const UniqueFd& file, std::int64_t size, std::size_t count,
                     const std::string& fileName) {
  std::string head(std::min(static_cast<std::size_t>(size), count), '\0');
  head.resize(FillFrom(file, head, 0, fileName));
  return head;
}

void RefuseAbove(std::int64_t maxSize, std::int64_t size, const std::string& fileName) {
  if (size > maxSize) {
    throw EFileTooLarge("File too large \"" + fileName + "\": " + std::to_string(size) +
                        " bytes, at most " + std::to_string(maxSize) + " taken");
  }
}

}  // namespace

SizeLimit::SizeLimit(std::int64_t maxSize)
    : headSize_(0), choose_([maxSize](std::string_view) { return maxSize; }) {}

SizeLimit::SizeLimit(std::size_t headSize, ChosenByHead choose)
    : headSize_(headSize), choose_(std::move(choose)) {}

// The head and the rest come from one open, so that the limit is chosen by
// the very bytes that begin the content.
std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead,
                            const SizeLimit& limit) {
  const UniqueFd file = OpenForReading(fileName);
  const std::int64_t size = ReadableSize(file, fileName);
  std::string content = ReadHead(file, size, limit.HeadSize(), fileName);
  RefuseAbove(limit.Of(content), size, fileName);
  const std::size_t headSize = content.size();
  content.resize(static_cast<std::size_t>(size));
  const std::size_t filled = FillFrom(file, content, headSize, fileName);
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
  return ReadHead(file, ReadableSize(file, fileName), count, fileName);
}

}  // namespace quintrelo
