#pragma once

#include <string>

#include "tools/date/datetime.h"

namespace quintrelo {

// Stands for a file that exists but cannot be opened or whose status cannot
// be read: below every time a file can carry, so such a file counts as
// changed once and then not again while it stays so.
inline constexpr TDateTime kUnreadableFileTime = -1e15;

// The modification time of the file, in whole seconds, as a local date-time;
// kUnreadableFileTime when it cannot be read.
TDateTime GetFileDateTime(const std::string& fileName);

}  // namespace quintrelo
