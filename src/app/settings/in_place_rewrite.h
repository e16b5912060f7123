#pragma once

#include <string>

namespace quintrelo {

// Rewrites the open file Fd itself, for where no file can be made beside it.
// A kill at any point leaves the old text or the whole new one, maybe
// followed by empty lines; a failure before the new text is complete puts
// the old one back and raises std::system_error. Fd must be open for reading
// and writing.
void RewriteInPlace(int fd, const std::string& content);

}  // namespace quintrelo
