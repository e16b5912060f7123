#pragma once

#include <string>

namespace quintrelo::bench {

// Gives the program's directories a home below WORK, as if its executable
// lay there, with CONTAINER as "alarm.rup" in the default data directory
// "qdaten"; gives that file's path.
std::string PrepareAlarmFile(const std::string& work, const std::string& container);

}  // namespace quintrelo::bench
