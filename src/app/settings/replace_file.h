#pragma once

#include <string>

namespace quintrelo {

// Gives the file at Path the new content all at once: the content goes to a
// temporary file of this writer's own beside it, reaches the disk, and is
// renamed over the old file, whose access rights it takes over. A symbolic
// link at Path stays; the file it leads to is replaced. A file the user may
// not write refuses, as a direct write would. Where the directory lets no
// file be created, a writable file is rewritten in place instead. A failure
// before the new content is whole leaves the old file as it was and no
// temporary file behind. Every failure raises EInOutError naming Path.
void ReplaceFileContent(const std::string& path, const std::string& content);

}  // namespace quintrelo
