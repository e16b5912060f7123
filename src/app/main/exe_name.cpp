/*
 * Reads the program's own executable path from a /proc link and strips the kernel's deleted mark
 * when the marked file is really gone.
 */
#include "app/main/exe_name.h"

#include <sys/stat.h>

#include <optional>

#include "tools/files/symlinks.h"

namespace quintrelo {

std::string ReadExeName(const std::string& link) {
  const std::optional<std::string> target = ReadLinkTarget(link);
  if (!target || target->empty() || target->front() != '/') {
    return {};
  }
  return WithoutDeletedMark(*target);
}

std::string WithoutDeletedMark(const std::string& target) {
  struct stat status {};
  // The target is kept as it is when it lacks the suffix, or when a file under the full marked
  // name exists.
  if (!target.ends_with(kDeletedMark) || lstat(target.c_str(), &status) == 0) {
    return target;
  }
  return target.substr(0, target.size() - kDeletedMark.size());
}

}  // namespace quintrelo
