#pragma once

#include <string>

// The application directory: where the program's executable lies together
// with "Datapath.ini", "settings.ini" and the banking application's "start".
namespace quintrelo {

// Fixes the application directory from the executable that /proc/self/exe
// names. Raises EInOutError when that link cannot be read or names no
// absolute path.
void InitAppDir();
// Fixes the application directory from the given executable path, expanded
// to an absolute path without "." or ".." components.
void InitAppDir(const std::string& executablePath);
void DoneAppDir();

// The application directory, ending in "/"; empty before InitAppDir.
std::string GetAppDir();

}  // namespace quintrelo
