// A stand-in for the program that does no more than decide whether it runs:
// it prints "runs" and holds the mark until its standard input closes, or
// prints "ends".
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "app/main/single_instance.h"
#include "tools/files/exe_name.h"

int main() {
  // A copy that still waits then is killed, so that a test fails instead of
  // hanging.
  alarm(20);
  const std::optional<quintrelo::RunningMark> mark =
      quintrelo::ClaimTheRun(quintrelo::ReadExeName());
  alarm(0);
  std::puts(mark ? "runs" : "ends");
  std::fflush(stdout);
  char ignored = 0;
  while (mark && read(STDIN_FILENO, &ignored, 1) > 0) {
  }
  return 0;
}
