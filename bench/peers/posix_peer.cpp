/*
 * Reads a whole file with a single read of its fstat size. A failed read gives an empty string,
 * and a failed open ends the bench.
 */
#include "peers/posix_peer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/inputs.h"

namespace quintrelo::bench {

std::string PosixReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Require(fd >= 0, path + " opens");
  struct stat status {};
  fstat(fd, &status);
  std::string text(static_cast<std::size_t>(status.st_size), '\0');
  const ssize_t n = read(fd, text.data(), text.size());
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  close(fd);
  return text;
}

}  // namespace quintrelo::bench
