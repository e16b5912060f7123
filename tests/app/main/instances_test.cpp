#include "app/main/instances.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteFile;

// A stand-in for /proc with process directories whose "exe" links point at
// the program, at a copy of it, through relative chains, in loops, or nowhere.
class FakeProc : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Root() / "bin");
    program = File("bin/alarmfunktion");
    WriteFile(program, "program");
    WriteFile(File("bin/copy"), "program");
    fs::create_symlink("alarmfunktion", Root() / "bin/via-link");
    fs::create_directories(Root() / "proc");
  }

  void Process(const std::string& name, const fs::path& exeTarget) {
    fs::create_directories(Proc() / name);
    fs::create_symlink(exeTarget, Proc() / name / "exe");
  }

  fs::path Root() const { return dir.Path(); }
  fs::path Proc() const { return Root() / "proc"; }
  std::string File(const std::string& name) const { return dir.Path() + "/" + name; }

  TempDir dir;
  std::string program;
};

TEST_F(FakeProc, CountsOnlyProcessDirectoriesResolvingExactlyToTheProgram) {
  Process("1", program);
  Process("22", Root() / "bin/via-link");  // a start through a link
  fs::create_symlink("via-link", Root() / "bin/rel");
  Process("23", Root() / "bin/rel");      // a chain of relative links
  Process("self", program);               // not a number
  Process("0", program);                  // a number, but 0
  Process("44", Root() / "bin/copy");     // another file
  Process("55", Root() / "bin/missing");  // a dangling link
  Process("66", "loop");                  // a link to itself
  fs::create_symlink("exe", Proc() / "66" / "loop");
  WriteFile((Proc() / "77").string(), "a plain file");
  fs::create_directories(Proc() / "88");  // no exe link at all
  Process("1x", program);                 // not a whole number

  EXPECT_EQ(CountRunningInstances(program, Proc().string()), 3);
  EXPECT_EQ(CountRunningInstances(program + "/", Proc().string()), 0);
  EXPECT_EQ(CountRunningInstances(File("bin/copy"), Proc().string()), 1);
}

TEST_F(FakeProc, ResolvesChainsAndRefusesLoops) {
  fs::create_symlink("via-link", Root() / "bin/second");
  EXPECT_EQ(ResolveLinkChain(File("bin/second")), program);
  EXPECT_EQ(ResolveLinkChain(program), program);
  fs::create_symlink("b", Root() / "bin/a");
  fs::create_symlink("a", Root() / "bin/b");
  EXPECT_EQ(ResolveLinkChain(File("bin/a")), "");
  EXPECT_EQ(ResolveLinkChain(File("bin/nothing")), "");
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
