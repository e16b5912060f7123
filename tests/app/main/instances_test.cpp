/*
 * Tests FindRunningCopies, which scans a proc-like directory for entries whose names are whole
 * positive numbers. Each entry's exe link is resolved through chains and must equal the program
 * path exactly, or the path followed by the kernel's " (deleted)" suffix. Each match gives a pid,
 * the start time from its stat file, and whether one of its open files is the running mark.
 * Entries without a stat file are left out. ResolveLinkChain resolves relative links and returns
 * an empty string for loops and missing targets.
 */
#include "app/main/instances.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/main/fake_proc.h"
#include "app/main/single_instance.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using test_support::FakeProc;
using test_support::WriteFile;

class FindRunningCopiesTest : public FakeProc {};

TEST_F(FindRunningCopiesTest, TakesOnlyProcessDirectoriesResolvingExactlyToTheProgram) {
  Process("1", program, 500);
  Process("22", Root() / "bin/via-link", 600);  // a start through a link
  fs::create_symlink("via-link", Root() / "bin/rel");
  Process("23", Root() / "bin/rel", 700);    // a chain of relative links
  Process("self", program, 1);               // not a number
  Process("0", program, 1);                  // a number, but 0
  Process("44", Root() / "bin/copy", 1);     // another file
  Process("55", Root() / "bin/missing", 1);  // a dangling link
  Process("66", "loop", 1);                  // a link to itself
  // Makes "exe" and "loop" point at each other, so resolution can never end.
  fs::create_symlink("exe", Proc() / "66" / "loop");
  WriteFile((Proc() / "77").string(), "a plain file");
  fs::create_directories(Proc() / "88");  // no exe link at all
  Process("1x", program, 1);              // not a whole number
  Process("99", program, std::nullopt);   // ended while it was listed

  // The order of the copies is not fixed, so they are sorted by pid before comparing.
  std::vector<RunningCopy> copies = FindRunningCopies(program, Proc().string());
  std::sort(copies.begin(), copies.end(),
            [](const RunningCopy& a, const RunningCopy& b) { return a.pid < b.pid; });
  EXPECT_EQ(copies,
            (std::vector<RunningCopy>{{1, 500, false}, {22, 600, false}, {23, 700, false}}));
  // The comparison is on exact strings: a trailing slash matches nothing.
  EXPECT_TRUE(FindRunningCopies(program + "/", Proc().string()).empty());
  EXPECT_EQ(FindRunningCopies(File("bin/copy"), Proc().string()),
            (std::vector<RunningCopy>{{44, 1, false}}));
  EXPECT_TRUE(FindRunningCopies("", Proc().string()).empty()) << "unreadable links never match";
}

// After an update replaced the executable, the copy still running the old
// file shows its path with the kernel's mark.
TEST_F(FindRunningCopiesTest, CopyOfAReplacedExecutableStillCounts) {
  Process("10", program + " (deleted)", 300);
  Process("11", File("bin/copy") + " (deleted)", 300);  // another program's
  // The suffix is accepted only after the program's own path.
  Process("12", File("bin/gone (deleted)"), 300);       // marked, of another path
  WriteFile(File("bin/real (deleted)"), "program");
  Process("13", File("bin/real (deleted)"), 300);  // a file that bears the name

  EXPECT_EQ(FindRunningCopies(program, Proc().string()),
            (std::vector<RunningCopy>{{10, 300, false}}));
  // A file whose real name ends in " (deleted)" is found when that exact name is asked for.
  EXPECT_EQ(FindRunningCopies(File("bin/real (deleted)"), Proc().string()),
            (std::vector<RunningCopy>{{13, 300, false}}));
}

TEST_F(FindRunningCopiesTest, SeesTheMarkOfTheCopyThatRuns) {
  // Only the exact memfd name followed by " (deleted)" counts as the mark. Process 6 has a
  // different memfd, and process 7 lacks the suffix.
  Process("5", program, 10, {"/dev/null", "/memfd:quintrelo-alarmfunktion-running (deleted)"});
  Process("6", program, 20, {"/dev/null", "/memfd:other (deleted)", "socket:[1234]"});
  Process("7", program, 30, {"/memfd:quintrelo-alarmfunktion-running"});

  EXPECT_EQ(FindRunningCopies(program, Proc().string()).size(), 3u);
  for (const RunningCopy& copy : FindRunningCopies(program, Proc().string())) {
    EXPECT_EQ(copy.holdsMark, copy.pid == 5) << copy.pid;
  }
}

TEST_F(FindRunningCopiesTest, ResolvesChainsAndRefusesLoops) {
  fs::create_symlink("via-link", Root() / "bin/second");
  EXPECT_EQ(ResolveLinkChain(File("bin/second")), program);
  EXPECT_EQ(ResolveLinkChain(program), program);
  fs::create_symlink("b", Root() / "bin/a");
  fs::create_symlink("a", Root() / "bin/b");
  // a → b → a loops, so the result is empty.
  EXPECT_EQ(ResolveLinkChain(File("bin/a")), "");
  EXPECT_EQ(ResolveLinkChain(File("bin/nothing")), "");
}

TEST(FindRunningCopies, UnlistableProcFindsNothing) {
  EXPECT_TRUE(FindRunningCopies("/bin/sh", "/nonexistent-proc").empty());
}

TEST(FindRunningCopies, FindsThisProcessAndItsMarkInTheRealProc) {
  const std::string self = ResolveLinkChain("/proc/self/exe");
  ASSERT_FALSE(self.empty());
  // Scans again on each call, so every check sees the current state of the fds.
  const auto ownEntry = [&self] {
    for (const RunningCopy& copy : FindRunningCopies(self)) {
      if (copy.pid == getpid()) {
        return std::optional(copy);
      }
    }
    return std::optional<RunningCopy>();
  };
  ASSERT_TRUE(ownEntry().has_value());
  EXPECT_GT(ownEntry()->startTime, 0u);
  EXPECT_FALSE(ownEntry()->holdsMark);
  {
    // Holding a RunningMark shows up as a mark among this process's own open files.
    const RunningMark mark;
    EXPECT_TRUE(ownEntry()->holdsMark);
  }
  EXPECT_FALSE(ownEntry()->holdsMark) << "the mark goes with its holder";
}

}  // namespace
}  // namespace quintrelo
