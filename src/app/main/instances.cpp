#include "app/main/instances.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

// The kernel gives up on longer chains as well.
constexpr int kMaxLinkLevels = 40;

bool ReadLink(const std::string& link, std::string& target) {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
  if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
    return false;
  }
  buffer.resize(static_cast<std::size_t>(length));
  target = std::move(buffer);
  return true;
}

bool IsSymbolicLink(const std::string& name, bool& exists) {
  struct stat status {};
  exists = lstat(name.c_str(), &status) == 0;
  return exists && S_ISLNK(status.st_mode);
}

bool IsDirectory(const std::string& path, const dirent& entry) {
  if (entry.d_type != DT_UNKNOWN) {
    return entry.d_type == DT_DIR;
  }
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool IsProcessEntry(const std::string& name) {
  std::int32_t pid = 0;
  return TryStrToInt(name, pid) && pid != 0;
}

}  // namespace

std::string ResolveLinkChain(const std::string& link) {
  std::string name = link;
  for (int level = 0; level < kMaxLinkLevels; ++level) {
    bool exists = false;
    if (!IsSymbolicLink(name, exists)) {
      return exists ? name : std::string();
    }
    std::string target;
    if (!ReadLink(name, target)) {
      return {};
    }
    if (target.empty() || target.front() != '/') {
      target = name.substr(0, name.rfind('/') + 1) + target;
    }
    name = std::move(target);
  }
  return {};
}

std::int32_t CountRunningInstances(const std::string& exeName, const std::string& procDir) {
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(procDir.c_str()), closedir);
  if (!listing) {
    return 0;
  }
  std::int32_t count = 0;
  while (const dirent* entry = readdir(listing.get())) {
    const std::string name = entry->d_name;
    const std::string entryPath = procDir + "/" + name;
    if (!IsDirectory(entryPath, *entry) || !IsProcessEntry(name)) {
      continue;
    }
    if (ResolveLinkChain(entryPath + "/exe") == exeName) {
      ++count;
    }
  }
  return count;
}

}  // namespace quintrelo
