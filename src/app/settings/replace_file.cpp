#include "app/settings/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

#include "app/settings/file_calls.h"
#include "app/settings/file_identity.h"
#include "app/settings/in_place_rewrite.h"
#include "tools/errors/errors.h"
#include "tools/files/symlinks.h"
#include "tools/files/unique_fd.h"

namespace quintrelo {

namespace {

[[noreturn]] void RaiseWriteError(const std::string& path, int error) {
  throw EInOutError("Unable to write file \"" + path +
                    "\": " + std::generic_category().message(error));
}

// The file as it stands, opened as a direct write would open it, so that a
// file the user may not write refuses the rewrite too; readable as well, for
// a rewrite in place. Nothing is open when there is no file yet.
UniqueFd OpenExisting(const std::string& target) {
  UniqueFd file(open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  CheckCall(file.IsOpen() || errno == ENOENT);
  return file;
}

// Without this the rename may be lost with the power, and the old file back.
void SyncDirectory(const std::string& directory) {
  const UniqueFd handle(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  CheckCall(handle.IsOpen());
  CheckCall(fsync(handle.Get()) == 0);
}

struct TemporaryFile {
  std::string name;
  UniqueFd file;
};

// A new file beside the target under a name no other writer uses: the
// process id tells processes apart, the counter the saves of one process. A
// name that is taken, by a leftover of any kind, is passed over. When the
// directory lets no file be created, that is an error unless the caller can
// do without (nothing is returned then).
std::optional<TemporaryFile> CreateTemporaryFile(const std::string& target, bool canDoWithout) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = target + ".tmp." + std::to_string(getpid()) + ".";
  while (true) {
    std::string name = prefix + std::to_string(counter++);
    UniqueFd file(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.IsOpen()) {
      return TemporaryFile{std::move(name), std::move(file)};
    }
    if (canDoWithout && (errno == EACCES || errno == EPERM)) {
      return std::nullopt;
    }
    CheckCall(errno == EEXIST);
  }
}

// False, with nothing changed, when the rename would lose something of the
// old file.
bool ReplaceThroughTemporary(const std::string& target, TemporaryFile& temporary,
                             const UniqueFd& existing, const std::string& content) {
  try {
    if (existing.IsOpen() && !InheritFileIdentity(temporary.file.Get(), existing.Get())) {
      unlink(temporary.name.c_str());
      return false;
    }
    WriteAllAt(temporary.file.Get(), content, 0);
    CheckCall(fsync(temporary.file.Get()) == 0);
    CheckCall(temporary.file.Close());
    CheckCall(rename(temporary.name.c_str(), target.c_str()) == 0);
  } catch (const std::system_error&) {
    unlink(temporary.name.c_str());
    throw;
  }
  SyncDirectory(DirectoryOf(target));
  return true;
}

}  // namespace

void ReplaceFileContent(const std::string& path, const std::string& content) {
  try {
    // A link stays a link: what changes is the file it leads to.
    const std::string target = FollowLinkChain(path);
    const UniqueFd existing = OpenExisting(target);
    std::optional<TemporaryFile> temporary = CreateTemporaryFile(target, existing.IsOpen());
    if (!temporary || !ReplaceThroughTemporary(target, *temporary, existing, content)) {
      RewriteInPlace(existing.Get(), content);
    }
  } catch (const std::system_error& failure) {
    RaiseWriteError(path, failure.code().value());
  }
}

}  // namespace quintrelo
