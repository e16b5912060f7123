#pragma once

#include <string>

namespace quintrelo {

// What a read does when the file holds fewer bytes than its size announced
// at opening, as when it shrinks meanwhile.
enum class ShortRead { KeepWhatWasRead, Fail };

// The whole content of a file, its bytes as they stand. Raises EInOutError
// naming the file when it cannot be opened or read. Opening never waits, so
// a FIFO in place of a file reads as empty.
std::string ReadFileContent(const std::string& fileName, ShortRead onShortRead);

}  // namespace quintrelo
