#pragma once

#include <string>

namespace quintrelo {

// Gives the file at Path the new content all at once: the content goes to a
// temporary file of this writer's own beside it, reaches the disk, and is
// renamed over the old file, which it takes the owner, group, access rights
// and extended attributes of; the rename reaches the disk too. Temporary
// files that killed writers left behind are removed on the way. A symbolic
// link at Path stays; the file it leads to is replaced. A file the user may
// not write refuses, as a direct write would. Where the directory lets no
// file be created, or the rename would lose something of the old file (a
// further hard link, an owner the user cannot give the new file), the file
// is rewritten in place instead. A failure before the new content is whole
// leaves the old file as it was and no temporary file behind. Every failure
// raises EInOutError naming Path.
void ReplaceFileContent(const std::string& path, const std::string& content);

}  // namespace quintrelo
