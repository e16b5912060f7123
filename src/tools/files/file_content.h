#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace quintrelo {

// What a read does when the file holds fewer bytes than its size announced
// at opening, as when it shrinks meanwhile.
enum class ShortRead { KeepWhatWasRead, Fail };

inline constexpr std::int64_t kNoSizeLimit = std::numeric_limits<std::int64_t>::max();

// The largest size a file may have: a fixed one, or one chosen by the file's
// first bytes, which are then read before the rest.
class SizeLimit {
 public:
  using ChosenByHead = std::function<std::int64_t(std::string_view head)>;

  // A plain number is the usual limit, so it converts.
  SizeLimit(std::int64_t maxSize = kNoSizeLimit);
  // CHOOSE gets the first HEADSIZE bytes, fewer when the file is shorter.
  SizeLimit(std::size_t headSize, ChosenByHead choose);

  std::size_t HeadSize() const { return headSize_; }
  std::int64_t Of(std::string_view head) const { return choose_(head); }

 private:
  std::size_t headSize_;
  ChosenByHead choose_;
};

// The whole content of a file, its bytes as they stand, never more than its
// size at opening: a file that grows meanwhile, or yields more than its size
// says, is cut there. Only a regular file has a size to go by, so a FIFO or
// a device reads as empty; opening never waits for a FIFO's writer. Raises
// EFileTooLarge when the size is above the limit, before any byte beyond
// the limit's head is read, and EInOutError naming the file when it cannot
// be opened or read (a directory among them).
std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead,
                            const SizeLimit& limit = {});

// The first COUNT bytes of a file, fewer when it is shorter, under the rules
// of ReadFileContent; the rest is never read.
std::string ReadFileHead(const std::string& fileName, std::size_t count);

}  // namespace quintrelo
