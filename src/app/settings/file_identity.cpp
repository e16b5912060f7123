#include "app/settings/file_identity.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/file_calls.h"

namespace quintrelo {

namespace {

// Root may give the file to anyone; another user only to a group of his own.
bool TakeOverOwner(int newFd, const struct stat& old) {
  struct stat made {};
  CheckCall(fstat(newFd, &made) == 0);
  return (made.st_uid == old.st_uid && made.st_gid == old.st_gid) ||
         fchown(newFd, old.st_uid, old.st_gid) == 0;
}

// The names of the file's extended attributes, each ended by a NUL; nothing
// when they cannot be listed.
std::optional<std::string> AttributeNames(int fd) {
  const ssize_t size = flistxattr(fd, nullptr, 0);
  if (size < 0) {
    return errno == ENOTSUP ? std::optional<std::string>("") : std::nullopt;
  }
  std::string names(static_cast<std::size_t>(size), '\0');
  const ssize_t listed = flistxattr(fd, names.data(), names.size());
  if (listed < 0) {
    return std::nullopt;
  }
  names.resize(static_cast<std::size_t>(listed));
  return names;
}

bool CopyAttribute(int fromFd, int toFd, const char* name) {
  const ssize_t size = fgetxattr(fromFd, name, nullptr, 0);
  if (size < 0) {
    return false;
  }
  std::vector<char> value(static_cast<std::size_t>(size));
  const ssize_t got = fgetxattr(fromFd, name, value.data(), value.size());
  return got >= 0 && fsetxattr(toFd, name, value.data(), static_cast<std::size_t>(got), 0) == 0;
}

bool CopyExtendedAttributes(int fromFd, int toFd) {
  const std::optional<std::string> names = AttributeNames(fromFd);
  if (!names) {
    return false;
  }
  for (std::size_t start = 0; start < names->size(); start = names->find('\0', start) + 1) {
    if (!CopyAttribute(fromFd, toFd, names->c_str() + start)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool InheritFileIdentity(int newFd, int oldFd) {
  struct stat old {};
  CheckCall(fstat(oldFd, &old) == 0);
  // No link at all: another writer has replaced it meanwhile.
  if (old.st_nlink > 1 || !TakeOverOwner(newFd, old) || !CopyExtendedAttributes(oldFd, newFd)) {
    return false;
  }
  // Last: a change of owner clears the set-id bits, and an access control
  // list sets the group's.
  CheckCall(fchmod(newFd, old.st_mode & 07777) == 0);
  return true;
}

}  // namespace quintrelo
