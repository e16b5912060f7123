#include "app/settings/in_place_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/settings/file_calls.h"
#include "app/settings/replace_steps.h"

namespace quintrelo {

namespace {

// A full disk refuses here, before the file is touched. The size stays as
// it is, so that a kill now leaves the old file unchanged (posix_fallocate
// would lengthen it with zero bytes). A file system that cannot reserve
// leaves it to the write to find out.
void ReserveRoom(int fd, std::size_t length) {
  if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) != 0) {
    CheckCall(errno == EOPNOTSUPP || errno == ENOSYS);
  }
}

// After a failure part-way. What went wrong first is what the caller
// learns, so a further failure here is not reported.
void PutBack(int fd, const std::string& old) {
  try {
    WriteAllAt(fd, old, 0);
    CheckCall(ftruncate(fd, static_cast<off_t>(old.size())) == 0);
    CheckCall(fsync(fd) == 0);
  } catch (const std::system_error&) {
  }
}

}  // namespace

void RewriteInPlace(int fd, const std::string& content) {
  const std::string old = ReadAllFromStart(fd);
  if (content.size() > old.size()) {
    ReserveRoom(fd, content.size());
  }
  ReachStep(ReplaceStep::kInPlaceReserved);
  // Line feeds cover the old text's tail in the same pass, so that no moment
  // shows the new text followed by the rest of the old one.
  std::string padded = content;
  if (padded.size() < old.size()) {
    padded.append(old.size() - padded.size(), '\n');
  }
  try {
    WriteAllAt(fd, padded, 0);
    CheckCall(fsync(fd) == 0);
  } catch (const std::system_error&) {
    PutBack(fd, old);
    throw;
  }
  ReachStep(ReplaceStep::kInPlaceWritten);
  CheckCall(ftruncate(fd, static_cast<off_t>(content.size())) == 0);
  ReachStep(ReplaceStep::kInPlaceTruncated);
  CheckCall(fsync(fd) == 0);
}

}  // namespace quintrelo
