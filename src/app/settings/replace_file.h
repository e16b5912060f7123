#pragma once

#include <string>

namespace quintrelo {

// Gives the file at Path the new content all at once: the content goes to a
// temporary file beside it, reaches the disk, and is renamed over the old
// file. A failure at any step leaves the old file as it was, removes the
// temporary file and raises EInOutError naming the file.
void ReplaceFileContent(const std::string& path, const std::string& content);

}  // namespace quintrelo
