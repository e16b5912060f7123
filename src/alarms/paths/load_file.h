#pragma once

#include <string>

namespace quintrelo {

// The whole content of FileName. A file that cannot be opened, or that
// yields fewer bytes than its size, raises EInOutError naming the file.
void LoadFileToString(const std::string& fileName, std::string& content);

}  // namespace quintrelo
