#pragma once

namespace quintrelo {

// The program's entry once the directories are fixed: names the
// application, registers its icon and either runs the tray application or,
// when a copy of the program already runs, says so on standard output and
// ends. The result is the process's exit status.
int StartUp(int& argc, char** argv);

}  // namespace quintrelo
