#include "app/settings/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "app/settings/file_calls.h"
#include "app/settings/file_identity.h"
#include "app/settings/in_place_rewrite.h"
#include "app/settings/replace_steps.h"
#include "app/settings/temporary_file.h"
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

// False, with nothing changed, when no file can be made beside the target or
// a rename would lose something of the old file.
bool ReplaceThroughTemporary(const std::string& target, const UniqueFd& existing,
                             const std::string& content) {
  std::optional<TemporaryFile> temporary = TemporaryFile::CreateBeside(target, existing.IsOpen());
  if (!temporary) {
    return false;
  }
  RemoveLeftoversOfEndedWriters(target);
  if (existing.IsOpen() && !InheritFileIdentity(temporary->Fd(), existing.Get())) {
    return false;
  }
  WriteAllAt(temporary->Fd(), content, 0);
  CheckCall(fsync(temporary->Fd()) == 0);
  ReachStep(ReplaceStep::kTemporaryWritten);
  temporary->RenameOver(target);
  SyncDirectory(DirectoryOf(target));
  return true;
}

}  // namespace

void ReplaceFileContent(const std::string& path, const std::string& content) {
  try {
    // A link stays a link: what changes is the file it leads to.
    const std::string target = FollowLinkChain(path);
    const UniqueFd existing = OpenExisting(target);
    if (!ReplaceThroughTemporary(target, existing, content)) {
      RewriteInPlace(existing.Get(), content);
    }
  } catch (const std::system_error& failure) {
    RaiseWriteError(path, failure.code().value());
  }
}

}  // namespace quintrelo
