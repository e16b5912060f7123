#pragma once

#include <string>

namespace quintrelo::fuzz {

// The application directory of this fuzzing process, ending in "/": made
// once, fixed with InitAppDir as if the program lay in it, and removed with
// everything in it when the process ends, so that runs leave nothing behind.
const std::string& SandboxAppDir();
// The data directory below it, "qdaten/", fixed with InitDataDir.
const std::string& SandboxDataDir();

}  // namespace quintrelo::fuzz
