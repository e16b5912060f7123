/*
 * Small POSIX helpers that turn a failed call into std::system_error built from errno. Reads and
 * writes use pread and pwrite at explicit offsets, so the descriptor's own file offset is never
 * moved. Both loop over short transfers and retry an interrupted call.
 */
#include "app/settings/file_calls.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quintrelo {

void CheckCall(bool succeeded) {
  if (!succeeded) {
    // errno is read here, so CheckCall must follow the failed call directly, before anything else
    // can change it.
    throw std::system_error(errno, std::generic_category());
  }
}

void WriteAllAt(int fd, const std::string& content, off_t offset) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t written =
        pwrite(fd, content.data() + done, content.size() - done, offset + static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    CheckCall(written >= 0);
    done += static_cast<std::size_t>(written);
  }
}

std::string ReadAllFromStart(int fd) {
  std::string content;
  char buffer[4096];
  while (true) {
    // The offset is the count read so far, so each pass continues where the last one ended.
    const ssize_t got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(content.size()));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    CheckCall(got >= 0);
    if (got == 0) {
      return content;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string DirectoryOf(const std::string& file) {
  const std::size_t slash = file.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  // "a/b/c" gives "a/b", and "/c" gives "/" rather than an empty path.
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace quintrelo
