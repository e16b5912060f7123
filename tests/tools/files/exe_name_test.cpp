/*
 * Checks how the executable's path is read from a symbolic link. ReadExeName gives the absolute
 * target, or an empty string when there is none. ReadExeNameOrRaise gives the target too, but
 * raises EInOutError naming the link and the cause. WithoutDeletedMark strips a trailing "
 * (deleted)" unless a file of exactly that name exists. Each test makes its links in a fresh
 * TempDir, so cases never share a link.
 */
#include "tools/files/exe_name.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;
using test_support::WriteFile;

TEST(ReadExeName, TakesAnAbsoluteTargetOfAnyLength) {
  const TempDir dir;
  // Long targets must come back whole: one of 256 characters, and one of 617 characters spread
  // over four components (1+200+1+200+1+200+14).
  const std::string at256 = "/" + std::string(255, 'a');
  const std::string deep = "/" + std::string(200, 'b') + "/" + std::string(200, 'c') + "/" +
                           std::string(200, 'd') + "/alarmfunktion";
  // A relative target yields an empty string, and so does a path where no link was made.
  const struct {
    std::string target;  // empty: no link at all
    std::string expected;
  } cases[] = {
      {"/opt/quintrelo/alarmfunktion", "/opt/quintrelo/alarmfunktion"},
      {at256, at256},
      {deep, deep},
      {"quintrelo/alarmfunktion", ""},
      {"", ""},
  };
  int number = 0;
  for (const auto& c : cases) {
    // Numbering the links exe1, exe2, ... gives each case its own path, since fs::create_symlink
    // throws when the path already exists.
    const std::string link = dir.Path() + "/exe" + std::to_string(++number);
    if (!c.target.empty()) {
      fs::create_symlink(c.target, link);
    }
    EXPECT_EQ(ReadExeName(link), c.expected) << c.target;
  }
}

TEST(ReadExeName, OwnExecutableByDefault) {
  // With no argument both functions read /proc/self/exe, so they must agree with what the kernel
  // reports for the test binary itself.
  EXPECT_EQ(ReadExeName(), fs::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(ReadExeNameOrRaise(), fs::read_symlink("/proc/self/exe").string());
}

// The application directory cannot do without the path, so the program
// reports why it has none.
TEST(ReadExeNameOrRaise, NamesTheLinkAndWhyItGivesNoPath) {
  const TempDir dir;
  const std::string link = dir.Path() + "/exe";
  fs::create_symlink("/opt/quintrelo/alarmfunktion (deleted)", link);
  // The raising reader hands back the target with the mark taken off.
  EXPECT_EQ(ReadExeNameOrRaise(link), "/opt/quintrelo/alarmfunktion");

  const std::string relative = dir.Path() + "/relative";
  fs::create_symlink("quintrelo/alarmfunktion", relative);
  const std::string plainFile = dir.Path() + "/plain";
  WriteFile(plainFile, "program");
  // Each message has the form "Unable to read \"<link>\": <cause>". A relative target gets its own
  // cause; a plain file and a missing path carry the system's error text, EINVAL from reading a
  // non-link and ENOENT.
  const struct {
    std::string link;
    std::string message;
  } cases[] = {
      {relative, "Unable to read \"" + relative + "\": no absolute path"},
      {plainFile, "Unable to read \"" + plainFile + "\": Invalid argument"},
      {dir.Path() + "/missing",
       "Unable to read \"" + dir.Path() + "/missing\": No such file or directory"},
  };
  for (const auto& c : cases) {
    try {
      ReadExeNameOrRaise(c.link);
      // Reached only when no exception was thrown; an error of any other type escapes the catch
      // and fails the test as well.
      ADD_FAILURE() << "no error for " << c.link;
    } catch (const EInOutError& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

// The kernel's link to an executable replaced since the start reads
// "<path> (deleted)"; only a file that really bears that name keeps it.
TEST(WithoutDeletedMark, TakesTheMarkOffWhereNoSuchFileExists) {
  const TempDir dir;
  // A real file whose name ends in the mark must keep it, since the full name then names an
  // existing file.
  const std::string real = dir.Path() + "/alarmfunktion (deleted)";
  WriteFile(real, "program");
  // Without the leading space the text is no mark and stays. With two marks only the last one is
  // removed.
  const struct {
    std::string target;
    std::string expected;
  } cases[] = {
      {"/opt/quintrelo/alarmfunktion (deleted)", "/opt/quintrelo/alarmfunktion"},
      {"/opt/quintrelo/alarmfunktion", "/opt/quintrelo/alarmfunktion"},
      {"/opt/quintrelo/alarmfunktion(deleted)", "/opt/quintrelo/alarmfunktion(deleted)"},
      {"/opt/quintrelo/alarmfunktion (deleted) (deleted)",
       "/opt/quintrelo/alarmfunktion (deleted)"},
      {real, real},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutDeletedMark(c.target), c.expected) << c.target;
  }
}

}  // namespace
}  // namespace quintrelo
