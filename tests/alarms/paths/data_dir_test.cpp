/*
 * Tests how the data directory is chosen. The first line of Datapath.ini in the application
 * directory names it: leading blanks are dropped, the line ends at the first CR or LF, and
 * trailing slashes collapse to one. The name counts only if it is an existing directory, where a
 * link to one also counts. Otherwise the default "qdaten/" below the application directory is used
 * and, if missing, created with a single mkdir. Read and creation failures fall back silently.
 */
#include "alarms/paths/data_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "alarms/paths/app_dir.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::MakeDirectory;
using test_support::PathExists;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WorkingDirectory;
using test_support::WriteFile;

// A temporary tree: ROOT/app/ holds the program, ROOT/data and ROOT/rel are
// existing directories (ROOT/rel also seen from the working directory ROOT),
// ROOT/link is a symbolic link to ROOT/data and ROOT/file a plain file.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeDirectory(app_, 0777);
    MakeDirectory(root_ + "/data");
    MakeDirectory(root_ + "/rel");
    ASSERT_EQ(symlink((root_ + "/data").c_str(), (root_ + "/link").c_str()), 0);
    WriteFile(root_ + "/file", "");
    // Makes app_ the application directory, so Datapath() and DefaultDir() both lie inside it.
    InitAppDir(app_ + "alarm");
  }
  void TearDown() override { DoneAppDir(); }

  std::string DefaultDir() const { return app_ + "qdaten/"; }
  std::string Datapath() const { return app_ + "Datapath.ini"; }

  // Puts the tree's real paths in place of {ROOT} and {DEFAULT}.
  std::string Expand(std::string text) const {
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"{ROOT}", root_},
          std::pair<std::string, std::string>{"{DEFAULT}", DefaultDir()}}) {
      // Searches from the start after each replacement, so every occurrence of the mark is
      // replaced.
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
        text.replace(at, mark.size(), value);
      }
    }
    return text;
  }

  const TempDir temp_;
  const std::string root_ = temp_.Path();
  const std::string app_ = root_ + "/app/";
  const WorkingDirectory inRoot_{root_};
};

struct DatapathCase {
  std::string name;
  std::optional<std::string> content;  // no "Datapath.ini" at all when empty
  std::string dataDir;
};

// Test listings show the case by its name.
void PrintTo(const DatapathCase& c, std::ostream* out) {
  *out << c.name;
}

class DatapathTest : public DataDirTest, public ::testing::WithParamInterface<DatapathCase> {};

TEST_P(DatapathTest, NamesTheDataDirectoryOrFallsBackToTheDefault) {
  const DatapathCase& c = GetParam();
  if (c.content) {
    WriteFile(Datapath(), Expand(*c.content));
  }

  InitDataDir();

  const std::string expected = Expand(c.dataDir);
  EXPECT_EQ(GetDataDir(), expected);
  // The default directory must exist exactly when it is the answer: a usable Datapath entry leaves
  // it uncreated.
  EXPECT_EQ(PathExists(DefaultDir()), expected == DefaultDir()) << "default created only when used";
  EXPECT_FALSE(PathExists(root_ + "/missing")) << "a named directory is never created";
}

// For example, "  {ROOT}/data//\r\n" loses its two blanks, ends at the CR and keeps one slash,
// giving "{ROOT}/data/". A first line that is empty or blank-only falls back to the default. Tabs
// are not trimmed, so a tab turns the name into a missing path. A relative name stays relative
// ("rel/") and is checked from the working directory. A link is reported by its own path, not its
// target.
INSTANTIATE_TEST_SUITE_P(
    Datapath, DatapathTest,
    ::testing::Values(
        DatapathCase{"NoFile", std::nullopt, "{DEFAULT}"},
        DatapathCase{"PaddedAbsolutePathWithFurtherLines", "  {ROOT}/data//\r\nsecond\nthird\n",
                     "{ROOT}/data/"},
        DatapathCase{"LineFeedBeforeCarriageReturn", "{ROOT}/data\nsecond\r\n", "{ROOT}/data/"},
        DatapathCase{"MissingDirectory", "  {ROOT}/missing//\r\nsecond\n", "{DEFAULT}"},
        DatapathCase{"EmptyFile", "", "{DEFAULT}"},
        DatapathCase{"BeginsWithCarriageReturn", "\r\n{ROOT}/data\n", "{DEFAULT}"},
        DatapathCase{"BeginsWithLineFeed", "\n{ROOT}/data\n", "{DEFAULT}"},
        DatapathCase{"SpacesOnly", "    \n{ROOT}/data\n", "{DEFAULT}"},
        DatapathCase{"OneSlash", "/", "/"}, DatapathCase{"SlashesOnly", " /// \r\n", "/"},
        DatapathCase{"RelativeDirectory", "rel\n", "rel/"},
        DatapathCase{"RelativeDirectoryWithSlashes", "rel//", "rel/"},
        DatapathCase{"RelativeMissingDirectory", "missing\n", "{DEFAULT}"},
        DatapathCase{"LeadingTabKept", "\t{ROOT}/data\n", "{DEFAULT}"},
        DatapathCase{"TrailingTabKept", "{ROOT}/data\t\n", "{DEFAULT}"},
        DatapathCase{"LinkToDirectory", "{ROOT}/link", "{ROOT}/link/"},
        DatapathCase{"PlainFile", "{ROOT}/file", "{DEFAULT}"}),
    [](const ::testing::TestParamInfo<DatapathCase>& info) { return info.param.name; });

TEST_F(DataDirTest, DatapathThatCannotBeReadGivesTheDefaultSilently) {
  // A Datapath.ini that is a directory cannot be read as a file.
  MakeDirectory(Datapath());
  InitDataDir();
  EXPECT_EQ(GetDataDir(), DefaultDir());

  ASSERT_EQ(rmdir(Datapath().c_str()), 0);
  WriteFile(Datapath(), root_ + "/data\n");
  ASSERT_EQ(chmod(Datapath().c_str(), 0), 0);
  // Drops root's ability to read regardless of the mode, so the chmod 0 file really is unreadable.
  const WithoutRootOverride asUser;
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), DefaultDir());
}

TEST_F(DataDirTest, DatapathAsLinkCountsOnlyWhenItsTargetExists) {
  // Datapath.ini as a link is read through its target. Once the target is removed, the dangling
  // link counts as no file.
  WriteFile(root_ + "/target.ini", root_ + "/data\n");
  ASSERT_EQ(symlink((root_ + "/target.ini").c_str(), Datapath().c_str()), 0);
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), root_ + "/data/");

  ASSERT_EQ(unlink((root_ + "/target.ini").c_str()), 0);
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), DefaultDir());
}

TEST_F(DataDirTest, LongPathsInDatapathAreTakenWhole) {
  // 200 + 100 characters plus the root makes a name of over 300 bytes, which is returned complete.
  const std::string longDir = root_ + "/" + std::string(200, 'd') + "/" + std::string(100, 'e');
  ASSERT_GT(longDir.size(), 300u);
  MakeDirectory(root_ + "/" + std::string(200, 'd'));
  MakeDirectory(longDir);

  WriteFile(Datapath(), longDir + "\nfurther lines");
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), longDir + "/");

  // 250 blanks push the name past the first 255 bytes, and the blanks are still skipped.
  WriteFile(Datapath(), std::string(250, ' ') + root_ + "/data\n");
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), root_ + "/data/") << "the name lies beyond the first 255 bytes";
}

// Reading the whole tebibyte would end in a failed allocation, and so in the
// default directory.
TEST_F(DataDirTest, OnlyTheBeginningOfAHugeDatapathIsRead) {
  test_support::WriteSparseFile(Datapath(), "  " + root_ + "/data/\r\n", std::int64_t{1} << 40);
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), root_ + "/data/");
}

// An application directory of 252 characters still gives the full default path.
TEST_F(DataDirTest, DefaultBelowALongApplicationDirectoryIsWhole) {
  const std::string longApp = "/" + std::string(250, 'a') + "/";
  InitAppDir(longApp + "alarm");
  DetermineDataDir();
  EXPECT_EQ(GetDataDir(), longApp + "qdaten/");
}

TEST_F(DataDirTest, MissingDefaultIsCreatedWithTheRightsTheUmaskLeaves) {
  struct Case {
    mode_t umask;
    mode_t mode;
  };
  // mkdir asks for 0777 and the umask removes bits: 022 leaves 0755, 027 leaves 0750, and 0 leaves
  // 0777.
  for (const Case c : {Case{022, 0755}, Case{027, 0750}, Case{0, 0777}}) {
    const mode_t previous = umask(c.umask);
    InitDataDir();
    umask(previous);

    struct stat status {};
    ASSERT_EQ(stat(DefaultDir().c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, c.mode);
    // Removes the default so the next case creates it again under its own umask.
    ASSERT_EQ(rmdir(DefaultDir().c_str()), 0);
  }
}

TEST_F(DataDirTest, ExistingDefaultIsKept) {
  MakeDirectory(DefaultDir());
  WriteFile(DefaultDir() + "alarm.rup", "kept");
  InitDataDir();
  EXPECT_EQ(GetDataDir(), DefaultDir());
  EXPECT_TRUE(PathExists(DefaultDir() + "alarm.rup"));
}

TEST_F(DataDirTest, DefaultThatCannotBeCreatedStaysMissingSilently) {
  // A read-only application directory, with root's override dropped, makes the mkdir fail. The
  // default path is still reported.
  ASSERT_EQ(chmod(app_.c_str(), 0555), 0);
  {
    const WithoutRootOverride asUser;
    InitDataDir();
  }
  EXPECT_EQ(GetDataDir(), DefaultDir());
  EXPECT_FALSE(PathExists(DefaultDir()));

  // Only one level is created: a missing application directory stays missing.
  InitAppDir(root_ + "/absent/alarm");
  InitDataDir();
  EXPECT_EQ(GetDataDir(), root_ + "/absent/qdaten/");
  EXPECT_FALSE(PathExists(root_ + "/absent"));
}

}  // namespace
}  // namespace quintrelo
