/*
 * Scans a /proc-like directory for processes whose executable resolves to a given path. Each
 * numeric directory whose start time can be read becomes a RunningCopy. It is flagged when one of
 * its open descriptors links to the anonymous running-mark file. Directory listings are closed by
 * the closedir deleter of the unique_ptr.
 */
#include "app/main/instances.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <system_error>

#include "app/main/proc_stat.h"
#include "tools/files/exe_name.h"
#include "tools/files/path_exists.h"
#include "tools/files/symlinks.h"
#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

using Listing = std::unique_ptr<DIR, int (*)(DIR*)>;

Listing OpenListing(const std::string& dir) {
  return Listing(opendir(dir.c_str()), closedir);
}

bool IsDirectory(const std::string& path, const dirent& entry) {
  // Some filesystems report DT_UNKNOWN. Only then does lstat decide, and it does not follow a
  // link.
  if (entry.d_type != DT_UNKNOWN) {
    return entry.d_type == DT_DIR;
  }
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::int32_t> ProcessId(const std::string& name) {
  std::int32_t pid = 0;
  // Names that do not parse, and a pid of 0, are not processes.
  return TryStrToInt(name, pid) && pid != 0 ? std::optional(pid) : std::nullopt;
}

// What the process runs. The kernel names a file replaced since the start
// by its path with the deleted mark; no link lies beyond such a name.
std::string ExecutableOf(const std::string& processDir) {
  const std::string link = processDir + "/exe";
  const std::optional<std::string> target = ReadLinkTarget(link);
  if (!target) {
    return {};
  }
  const std::string unmarked = WithoutDeletedMark(*target);
  // A stripped name is taken as it is. Otherwise the exe link is followed to its last level, so a
  // copy started through a symbolic link still matches the real file.
  return unmarked != *target ? unmarked : ResolveLinkChain(link);
}

bool HoldsRunningMark(const std::string& processDir) {
  const std::string mark = "/memfd:" + std::string(kRunningMarkName) + std::string(kDeletedMark);
  const std::string fdDir = processDir + "/fd";
  const Listing listing = OpenListing(fdDir);
  if (!listing) {
    return false;
  }
  while (const dirent* entry = readdir(listing.get())) {
    // A descriptor whose link cannot be read gives no value, which never equals the mark.
    if (ReadLinkTarget(fdDir + "/" + entry->d_name) == mark) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string ResolveLinkChain(const std::string& link) {
  try {
    const std::string name = FollowLinkChain(link);
    // The check does not follow links, so it tests the very name that the chain reached.
    return PathExists(name, Links::DoNotFollow) ? name : std::string();
  } catch (const std::system_error&) {
    // Every error that the chain following raises collapses to the empty result.
    return {};
  }
}

std::vector<RunningCopy> FindRunningCopies(const std::string& exeName, const std::string& procDir) {
  std::vector<RunningCopy> copies;
  const Listing listing = OpenListing(procDir);
  // Without the program's own path there is nothing to compare.
  if (!listing || exeName.empty()) {
    return copies;
  }
  while (const dirent* entry = readdir(listing.get())) {
    const std::string processDir = procDir + "/" + entry->d_name;
    const std::optional<std::int32_t> pid = ProcessId(entry->d_name);
    // The cheap pid check runs first, before any stat or link read.
    if (!pid || !IsDirectory(processDir, *entry) || ExecutableOf(processDir) != exeName) {
      continue;
    }
    // A process that ended between the steps gives no start time and is dropped.
    if (const std::optional<std::uint64_t> startTime = ReadStartTime(processDir)) {
      copies.push_back({*pid, *startTime, HoldsRunningMark(processDir)});
    }
  }
  return copies;
}

}  // namespace quintrelo
