#pragma once

#include <string>

// The data directory, where the banking application writes "alarm.rup".
namespace quintrelo {

// Fixes the data directory (DetermineDataDir) and creates it, one level
// deep, when it is missing. Runs after InitAppDir; never fails.
void InitDataDir();

// The data directory named by the first line of "Datapath.ini" in the
// application directory when that names an existing directory, else
// "qdaten/" below the application directory.
void DetermineDataDir();

// The data directory, ending in "/".
std::string GetDataDir();

}  // namespace quintrelo
