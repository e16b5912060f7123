#include "app/main/instances.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteFile;

// A stand-in for /proc with process directories whose "exe" links point at
// the program, at a copy of it, through relative chains, in loops, or nowhere.
class FakeProc : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir.Path() / "bin");
    program = dir.File("bin/alarmfunktion");
    WriteFile(program, "program");
    WriteFile(dir.File("bin/copy"), "program");
    fs::create_symlink("alarmfunktion", dir.Path() / "bin/via-link");
    fs::create_directories(dir.Path() / "proc");
  }

  void Process(const std::string& name, const fs::path& exeTarget) {
    fs::create_directories(Proc() / name);
    fs::create_symlink(exeTarget, Proc() / name / "exe");
  }

  fs::path Proc() const { return dir.Path() / "proc"; }

  TempDir dir;
  std::string program;
};

TEST_F(FakeProc, CountsOnlyProcessDirectoriesResolvingExactlyToTheProgram) {
  Process("1", program);
  Process("22", dir.Path() / "bin/via-link");  // a start through a link
  fs::create_symlink("via-link", dir.Path() / "bin/rel");
  Process("23", dir.Path() / "bin/rel");      // a chain of relative links
  Process("self", program);                   // not a number
  Process("0", program);                      // a number, but 0
  Process("44", dir.Path() / "bin/copy");     // another file
  Process("55", dir.Path() / "bin/missing");  // a dangling link
  Process("66", "loop");                      // a link to itself
  fs::create_symlink("exe", Proc() / "66" / "loop");
  WriteFile((Proc() / "77").string(), "a plain file");
  fs::create_directories(Proc() / "88");  // no exe link at all
  Process("1x", program);                 // not a whole number

  EXPECT_EQ(CountRunningInstances(program, Proc().string()), 3);
  EXPECT_EQ(CountRunningInstances(program + "/", Proc().string()), 0);
  EXPECT_EQ(CountRunningInstances(dir.File("bin/copy"), Proc().string()), 1);
}

TEST_F(FakeProc, ResolvesChainsAndRefusesLoops) {
  fs::create_symlink("via-link", dir.Path() / "bin/second");
  EXPECT_EQ(ResolveLinkChain(dir.File("bin/second")), program);
  EXPECT_EQ(ResolveLinkChain(program), program);
  fs::create_symlink("b", dir.Path() / "bin/a");
  fs::create_symlink("a", dir.Path() / "bin/b");
  EXPECT_EQ(ResolveLinkChain(dir.File("bin/a")), "");
  EXPECT_EQ(ResolveLinkChain(dir.File("bin/nothing")), "");
}

TEST(CountRunningInstances, UnlistableProcCountsNothing) {
  EXPECT_EQ(CountRunningInstances("/bin/sh", "/nonexistent-proc"), 0);
}

TEST(CountRunningInstances, FindsThisProcessInTheRealProc) {
  const std::string self = ResolveLinkChain("/proc/self/exe");
  ASSERT_FALSE(self.empty());
  // Other tests of this binary may run at the same moment.
  EXPECT_GE(CountRunningInstances(self), 1);
}

}  // namespace
}  // namespace quintrelo
