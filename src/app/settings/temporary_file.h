#pragma once

#include <optional>
#include <string>

#include "tools/files/unique_fd.h"

namespace quintrelo {

// A new file beside a target, named "<target>.tmp.<pid>.<n>": the process id
// tells writers apart, the counter the saves of one process. It is removed
// again unless it was renamed over the target.
class TemporaryFile {
 public:
  // When the directory lets no file be created, that is an error unless the
  // caller can do without (nothing is returned then).
  static std::optional<TemporaryFile> CreateBeside(const std::string& target, bool canDoWithout);

  ~TemporaryFile();
  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return file_.Get(); }

  // Closes the file, learning of late write errors, and renames it over
  // Target.
  void RenameOver(const std::string& target);

 private:
  TemporaryFile(std::string name, UniqueFd file);

  std::string name_;  // empty once renamed
  UniqueFd file_;
};

// Removes the temporary files of Target whose writer no longer runs, left by
// saves that were killed half-way. A living writer's file stays, and so does
// every name of another form. A leftover that cannot go stays too: it
// hinders no save.
void RemoveLeftoversOfEndedWriters(const std::string& target);

}  // namespace quintrelo
