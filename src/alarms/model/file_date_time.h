#pragma once

#include <cstdint>
#include <string>

#include "tools/date/datetime.h"

namespace quintrelo {

// Stands for a file that exists but cannot be opened or whose status cannot
// be read: below every time a file can carry, so such a file counts as
// changed once and then not again while it stays so.
inline constexpr TDateTime kUnreadableFileTime = -1e15;

// What tells one version of a file from the next beside its date-time: the
// modification time to the nanosecond, the size, which file it is, and when
// its status last changed. A version written within the same second, or
// renamed into place, differs in at least one of them; so does one written
// in place at the same size with its time set back (cp -p, tar, rsync -t),
// since no writer can set the status change time.
struct TFileIdentity {
  std::int64_t Seconds = 0;
  std::int64_t Nanoseconds = 0;
  std::int64_t Size = 0;
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t ChangeSeconds = 0;
  std::int64_t ChangeNanoseconds = 0;

  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

// The modification time of the file as a local date-time with the fraction
// of its second, and the rest of its identity in IDENTITY;
// kUnreadableFileTime and an empty identity when it cannot be read.
TDateTime GetFileDateTime(const std::string& fileName, TFileIdentity& identity);

}  // namespace quintrelo
