#pragma once

#include <string>

namespace quintrelo {

// Reads a whole file into `text`. When the file cannot be read, the user is
// asked "Fehler beim Lesezugriff" with Retry and Cancel for as long as they
// choose Retry; Cancel gives ok false and an empty text.
void ReadWholeFile(const std::string& fileName, bool& ok, std::string& text);

}  // namespace quintrelo
