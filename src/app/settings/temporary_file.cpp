/*
 * Gives each save a temporary file of its own: CreateBeside opens "<target>.tmp.<pid>.<n>" with
 * O_EXCL, taking n from a process-wide atomic counter, and the TemporaryFile owns that name and
 * descriptor. Its destructor unlinks the file unless RenameOver cleared the name.
 * RemoveLeftoversOfEndedWriters parses the same name form back through WriterOf and unlinks only
 * regular files whose process is gone.
 */
#include "app/settings/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <utility>

#include "app/settings/file_calls.h"
#include "tools/text/numbers.h"

namespace quintrelo {

namespace {

namespace fs = std::filesystem;

std::string TemporaryPrefix(const std::string& target) {
  return target + ".tmp.";
}

// The process that made the temporary file Name for a target whose own name
// is Base; nothing for any other name.
std::optional<pid_t> WriterOf(const std::string& name, const std::string& base) {
  const std::string prefix = TemporaryPrefix(base);
  if (!name.starts_with(prefix)) {
    return std::nullopt;
  }
  const std::string_view rest = std::string_view(name).substr(prefix.size());
  // For base "settings.ini" and name "settings.ini.tmp.123.4", rest is "123.4", dot is 3 and the
  // writer is 123.
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !IsDigits(rest.substr(0, dot)) ||
      !IsDigits(rest.substr(dot + 1))) {
    return std::nullopt;
  }
  pid_t pid = 0;
  // Converts only the pid digits; a number too large for pid_t gives an error and so no writer.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, pid);
  return error == std::errc() ? std::optional<pid_t>(pid) : std::nullopt;
}

// A process of another user counts as running too (EPERM).
bool HasEnded(pid_t pid) {
  // Signal 0 sends nothing and only checks that the process exists; ESRCH means it does not.
  return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::CreateBeside(const std::string& target,
                                                         bool canDoWithout) {
  // Shared by every save of the process; the atomic increment keeps two threads from drawing the
  // same n.
  static std::atomic<unsigned> counter{0};
  const std::string prefix = TemporaryPrefix(target) + std::to_string(getpid()) + ".";
  while (true) {
    std::string name = prefix + std::to_string(counter++);
    // O_EXCL never opens an existing name, so another writer's file or a leftover is never
    // truncated.
    UniqueFd file(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.IsOpen()) {
      return TemporaryFile(std::move(name), std::move(file));
    }
    // The caller then rewrites the target in place.
    if (canDoWithout && (errno == EACCES || errno == EPERM)) {
      return std::nullopt;
    }
    // A name that is taken, by a leftover of any kind, is passed over.
    CheckCall(errno == EEXIST);
  }
}

TemporaryFile::TemporaryFile(std::string name, UniqueFd file)
    : name_(std::move(name)), file_(std::move(file)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : name_(std::exchange(other.name_, {})), file_(std::move(other.file_)) {}

TemporaryFile::~TemporaryFile() {
  if (!name_.empty()) {
    unlink(name_.c_str());
  }
}

void TemporaryFile::RenameOver(const std::string& target) {
  CheckCall(file_.Close());
  CheckCall(rename(name_.c_str(), target.c_str()) == 0);
  // With the name empty, the destructor unlinks nothing.
  name_.clear();
}

void RemoveLeftoversOfEndedWriters(const std::string& target) {
  const std::string base = fs::path(target).filename().string();
  std::error_code error;
  for (fs::directory_iterator it(DirectoryOf(target), error);
       !error && it != fs::directory_iterator(); it.increment(error)) {
    const std::optional<pid_t> writer = WriterOf(it->path().filename().string(), base);
    std::error_code vanished;
    // symlink_status does not follow links, so a link or directory of this name form stays; an
    // entry that vanished meanwhile reports an error instead of throwing and is not a regular
    // file.
    if (writer && HasEnded(*writer) &&
        it->symlink_status(vanished).type() == fs::file_type::regular) {
      unlink(it->path().c_str());
    }
  }
}

}  // namespace quintrelo
