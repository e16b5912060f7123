/*
 * Tests the application directory. InitAppDir takes the directory part of an executable path,
 * collapsing ".", ".." and repeated slashes and ending with one slash. A relative path is resolved
 * against the working directory, and without an argument the running program's path is used.
 * GetAppDir reports the result, and DoneAppDir empties it again.
 */
#include "alarms/paths/app_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::TempDir;
using test_support::WorkingDirectory;

class AppDirTest : public ::testing::Test {
 protected:
  // Resets the module-level directory so no test sees a value another test left behind.
  void TearDown() override { DoneAppDir(); }
};

TEST_F(AppDirTest, IsTheDirectoryOfTheExpandedExecutablePath) {
  struct Case {
    std::string executable;
    std::string appDir;
  };
  const Case cases[] = {
      {"/opt/quintrelo/alarm", "/opt/quintrelo/"},
      {"/opt/quintrelo/./bin/../alarm", "/opt/quintrelo/"},
      {"/opt//quintrelo///alarm", "/opt/quintrelo/"},
      {"/opt/quintrelo/bin/../../alarm", "/opt/"},
      {"/opt/../alarm", "/"},
      {"/alarm", "/"},
      {"/" + std::string(200, 'x') + "/" + std::string(200, 'y') + "/alarm",
       "/" + std::string(200, 'x') + "/" + std::string(200, 'y') + "/"},
  };
  for (const Case& c : cases) {
    InitAppDir(c.executable);
    EXPECT_EQ(GetAppDir(), c.appDir) << c.executable;
  }
}

TEST_F(AppDirTest, RelativeExecutablePathIsTakenFromTheWorkingDirectory) {
  const TempDir temp;
  const WorkingDirectory inTemp(temp.Path());
  char resolved[PATH_MAX];
  // The expectation uses the temporary directory's realpath, which shows the working directory is
  // taken in its resolved form.
  ASSERT_NE(realpath(temp.Path().c_str(), resolved), nullptr);

  InitAppDir("bin/../tools/alarm");

  EXPECT_EQ(GetAppDir(), std::string(resolved) + "/tools/");
}

TEST_F(AppDirTest, WithoutPathItIsTheDirectoryOfTheRunningProgram) {
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(program_invocation_name, resolved), nullptr);
  const std::string program = resolved;

  InitAppDir();

  // Keeps everything up to and including the last slash, which is the form GetAppDir returns.
  EXPECT_EQ(GetAppDir(), program.substr(0, program.rfind('/') + 1));
}

TEST_F(AppDirTest, IsEmptyAfterTheModuleFinished) {
  InitAppDir("/opt/quintrelo/alarm");
  DoneAppDir();
  EXPECT_EQ(GetAppDir(), "");
}

}  // namespace
}  // namespace quintrelo
