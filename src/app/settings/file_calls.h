#pragma once

#include <sys/types.h>

#include <string>

namespace quintrelo {

// Raises std::system_error with errno when a call did not succeed.
void CheckCall(bool succeeded);

// Writes all of Content from Offset on, through short writes and
// interruptions.
void WriteAllAt(int fd, const std::string& content, off_t offset);

// Everything the open file holds, read from its start.
std::string ReadAllFromStart(int fd);

// The directory that holds File: what precedes its last "/", or "." when
// there is none.
std::string DirectoryOf(const std::string& file);

}  // namespace quintrelo
