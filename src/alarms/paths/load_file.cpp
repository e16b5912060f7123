/*
 * Reads a whole file into the caller's string; a short read fails.
 */
#include "alarms/paths/load_file.h"

#include "tools/files/file_content.h"

namespace quintrelo {

void LoadFileToString(const std::string& fileName, std::string& content) {
  content = ReadFileContent(fileName, ShortRead::Fail);
}

}  // namespace quintrelo
