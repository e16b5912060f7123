/*
 * Reads symbolic link targets and follows chains of links, checking each step with lstat, until a
 * name is not a link or 40 links have been followed.
 */
#include "tools/files/symlinks.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace quintrelo {

namespace {

// The kernel gives up on longer chains as well.
constexpr int kMaxLinkLevels = 40;

bool IsSymbolicLink(const std::string& name) {
  struct stat status {};
  return lstat(name.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace

std::optional<std::string> ReadLinkTarget(const std::string& link) {
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(link, error);
  if (error) {
    return std::nullopt;
  }
  return target.string();
}

std::string FollowLinkChain(const std::string& name) {
  std::string current = name;
  for (int level = 0; level < kMaxLinkLevels; ++level) {
    if (!IsSymbolicLink(current)) {
      return current;
    }
    // Its error is a std::system_error that names the failure.
    std::string target = std::filesystem::read_symlink(current).string();
    if (target.empty() || target.front() != '/') {
      // A relative target replaces the last component, so "/a/b/l" with target "x" becomes
      // "/a/b/x"; for a name without '/', rfind gives npos, npos + 1 wraps to 0, and the target
      // stands alone.
      target = current.substr(0, current.rfind('/') + 1) + target;
    }
    current = std::move(target);
  }
  // Reached only when every one of the 40 steps still found a link.
  throw std::system_error(ELOOP, std::generic_category());
}

}  // namespace quintrelo
