#pragma once

#include <string>

#include "tools/files/file_content.h"

namespace quintrelo {

// Reads a whole file into `text`. When the file cannot be read, the user is
// asked "Fehler beim Lesezugriff" with Retry and Cancel for as long as they
// choose Retry; Cancel gives ok false and an empty text. A file larger than
// the limit is no failed read: EFileTooLarge leaves at once, without asking,
// and before any byte beyond the limit's head is read.
void ReadWholeFile(const std::string& fileName, bool& ok, std::string& text,
                   const SizeLimit& limit = {});

}  // namespace quintrelo
