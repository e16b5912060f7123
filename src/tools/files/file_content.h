#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace quintrelo {

// What a read does when the file holds fewer bytes than its size announced
// at opening, as when it shrinks meanwhile.
enum class ShortRead { KeepWhatWasRead, Fail };

inline constexpr std::int64_t kNoSizeLimit = std::numeric_limits<std::int64_t>::max();

// The whole content of a file, its bytes as they stand, never more than its
// size at opening: a file that grows meanwhile, or yields more than its size
// says, is cut there. Only a regular file has a size to go by, so a FIFO or
// a device reads as empty; opening never waits for a FIFO's writer. Raises
// EFileTooLarge when the size is above MAXSIZE, and EInOutError naming the
// file when it cannot be opened or read (a directory among them).
std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead,
                            std::int64_t maxSize = kNoSizeLimit);

// The first COUNT bytes of a file, fewer when it is shorter, under the rules
// of ReadFileContent; the rest is never read.
std::string ReadFileHead(const std::string& fileName, std::size_t count);

}  // namespace quintrelo
