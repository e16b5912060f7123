#include "app/main/exe_name.h"

#include <unistd.h>

namespace quintrelo {

namespace {

constexpr std::size_t kMaxExeName = 255;

}  // namespace

std::string ReadExeName(const std::string& link) {
  std::string target(kMaxExeName + 1, '\0');
  const ssize_t length = readlink(link.c_str(), target.data(), target.size());
  if (length <= 0 || static_cast<std::size_t>(length) > kMaxExeName || target[0] != '/') {
    return {};
  }
  target.resize(static_cast<std::size_t>(length));
  return target;
}

}  // namespace quintrelo
