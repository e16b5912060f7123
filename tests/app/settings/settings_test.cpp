/*
 * Tests the read and write setting functions against a settings.ini beside the program path given
 * to InitAppDir, never the working directory's. The fixture runs each test from ROOT/elsewhere/,
 * whose own settings.ini TearDown requires to be unchanged. The cases cover several rules: a
 * missing file or key is created only when the last read argument is true, integers must be strict
 * decimal text, names match without regard to case, and layout is kept. Failures must raise
 * EInOutError quoting the path and leave the file and directory as they were.
 */
#include "app/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>

#include "alarms/paths/app_dir.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::FileSizeLimit;
using test_support::MakeDirectory;
using test_support::PathExists;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WorkingDirectory;
using test_support::WriteFile;

// The program lies in ROOT/app/; the tests run from ROOT/elsewhere/, which
// holds a "settings.ini" of its own that must never be touched.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeDirectory(app_, 0777);
    MakeDirectory(elsewhere_);
    WriteFile(elsewhere_ + "settings.ini", kStranger);
    fromElsewhere_.emplace(elsewhere_);
    // The settings file is expected at app_ + "settings.ini", the directory of this program path.
    InitAppDir(app_ + "quintrelo-alarm");
  }
  void TearDown() override {
    // DoneAppDir runs first, then the working directory is restored, then the stranger's file must
    // still be exactly kStranger.
    DoneAppDir();
    fromElsewhere_.reset();
    EXPECT_EQ(ReadFile(elsewhere_ + "settings.ini"), kStranger);
  }

  std::string Settings() const { return ReadFile(path_); }
  // The write must throw EInOutError quoting path_. Afterwards the file must hold Before and app_
  // must contain only settings.ini.
  void ExpectWriteFailsAndKeepsFile(const std::string& before) {
    try {
      WriteSettingString("Alarm", "Letzte", "46174,5");
      ADD_FAILURE() << "the write did not fail";
    } catch (const EInOutError& error) {
      EXPECT_NE(error.Message().find("\"" + path_ + "\""), std::string::npos) << error.Message();
    }
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(AppDirEntries(), std::set<std::string>{"settings.ini"})
        << "no temporary file is left";
  }
  std::set<std::string> AppDirEntries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(app_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static constexpr const char* kStranger = "[Alarm]\nTurnus=4\nNummer=99\n";
  const TempDir temp_;
  const std::string app_ = temp_.Path() + "/app/";
  const std::string elsewhere_ = temp_.Path() + "/elsewhere/";
  const std::string path_ = app_ + "settings.ini";
  std::optional<WorkingDirectory> fromElsewhere_;
};

TEST_F(SettingsTest, ReadWithWriteDefaultCreatesTheMissingFile) {
  EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 1, true), 1);
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\n");
}

TEST_F(SettingsTest, ReadWithEmptyDefaultCreatesAnEmptyFile) {
  // The file is created but stays empty: an empty value writes no key, and so no section either.
  EXPECT_EQ(ReadSettingString("Alarm", "Hash", "", true), "");
  EXPECT_EQ(Settings(), "");
}

TEST_F(SettingsTest, ReadWithoutWriteDefaultCreatesNoFile) {
  EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 1, false), 1);
  EXPECT_EQ(ReadSettingString("Alarm", "Letzte", "fallback", false), "fallback");
  EXPECT_FALSE(PathExists(path_));
}

TEST_F(SettingsTest, MissingKeyIsAppendedToItsSectionOnlyWithWriteDefault) {
  const std::string before = "[Alarm]\nNummer=5\n\n[Other]\nk=v\n";
  WriteFile(path_, before);

  EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 1, false), 1);
  EXPECT_EQ(Settings(), before);

  EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 1, true), 1);
  // The missing key is appended at the end of its own section, before the blank line ahead of
  // [Other]. A new section goes at the end after one blank line.
  EXPECT_EQ(Settings(), "[Alarm]\nNummer=5\nTurnus=1\n\n[Other]\nk=v\n");

  EXPECT_EQ(ReadSettingString("New", "key", "text", true), "text");
  EXPECT_EQ(Settings(), "[Alarm]\nNummer=5\nTurnus=1\n\n[Other]\nk=v\n\n[New]\nkey=text\n");
}

TEST_F(SettingsTest, StoredIntegerIsReadAsDecimalTextOrGivesTheDefault) {
  struct Case {
    std::string stored;
    std::int32_t value;
  };
  // Only an optional sign and decimal digits within the int32 range count; anything else, blanks
  // included, gives the default 42. For example, 2147483648 is one past INT32_MAX and so falls
  // back.
  const Case cases[] = {
      {"7", 7},
      {"-12", -12},
      {"+5", 5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 42},
      {"abc", 42},
      {"", 42},
      {" 7", 42},
      {"7 ", 42},
      {"$10", 42},
      {"0x10", 42},
      {"1.5", 42},
      {"-", 42},
  };
  for (const Case& c : cases) {
    const std::string file = "[Alarm]\nTurnus=" + c.stored + "\n";
    WriteFile(path_, file);
    EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 42, true), c.value) << c.stored;
    EXPECT_EQ(Settings(), file) << "an existing key is never corrected";
  }
}

TEST_F(SettingsTest, KeysAndSectionsMatchWithoutRegardToCase) {
  WriteFile(path_, "[ALARM]\nTURNUS=3\n");
  EXPECT_EQ(ReadSettingInteger("Alarm", "Turnus", 1, true), 3);
  WriteSettingInteger("alarm", "turnus", 4);
  // The write keeps the upper-case names already in the file and changes only the value.
  EXPECT_EQ(Settings(), "[ALARM]\nTURNUS=4\n");
}

TEST_F(SettingsTest, WritesKeepOrderAndLayoutByteForByte) {
  WriteSettingInteger("Alarm", "Turnus", 1);
  WriteSettingInteger("Alarm", "Nummer", -5);
  // Blanks at both ends of the value are stored and read back unchanged.
  WriteSettingString("Other", "Pfad", " /home/user/ with blanks ");
  WriteSettingString("Alarm", "Letzte", "46174,5");
  WriteSettingString("Third", "Hash", "00AB7F");
  WriteSettingInteger("Alarm", "Turnus", 3);
  EXPECT_EQ(Settings(),
            "[Alarm]\nTurnus=3\nNummer=-5\nLetzte=46174,5\n\n"
            "[Other]\nPfad= /home/user/ with blanks \n\n"
            "[Third]\nHash=00AB7F\n");
  EXPECT_EQ(ReadSettingString("Other", "Pfad", "", false), " /home/user/ with blanks ");
  EXPECT_EQ(ReadSettingInteger("Alarm", "Nummer", 0, false), -5);
}

TEST_F(SettingsTest, EmptyValueRemovesTheKey) {
  WriteFile(path_, "[Alarm]\nHash=00AB7F\nTurnus=1\n\n[Other]\nk=v\n");
  WriteSettingString("Alarm", "Hash", "");
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\n\n[Other]\nk=v\n");
  EXPECT_EQ(ReadSettingString("Alarm", "Hash", "none", false), "none");

  WriteSettingString("Alarm", "Turnus", "");
  EXPECT_EQ(Settings(), "[Alarm]\n\n[Other]\nk=v\n") << "the section line stays";
}

TEST_F(SettingsTest, WriteWithoutSectionOrKeyStillWritesTheFile) {
  // Nothing is stored, yet the file is still written, here as an empty file since none existed.
  WriteSettingString("", "key", "value");
  EXPECT_EQ(Settings(), "");
  WriteSettingString("Alarm", "", "value");
  EXPECT_EQ(Settings(), "");
}

TEST_F(SettingsTest, HandEditedLinesSurviveAWrite) {
  WriteFile(path_, "; written by hand\n[Alarm]\n\nTurnus=2\n# note\n\n\n[Other]\nk=v");
  WriteSettingInteger("Alarm", "Nummer", 7);
  // The blank lines inside [Alarm] and before [Other] are normalised, a blank line is put between
  // the comment and [Alarm], Nummer is appended after "# note", and the last line gains its
  // newline.
  EXPECT_EQ(Settings(),
            "; written by hand\n\n[Alarm]\nTurnus=2\n# note\nNummer=7\n\n[Other]\nk=v\n");
}

TEST_F(SettingsTest, SettingsThatCannotBeReadRaise) {
  // With a directory in place of the file, reads raise instead of giving the default, and writes
  // raise too.
  MakeDirectory(path_);
  EXPECT_THROW(ReadSettingString("Alarm", "Letzte", "", false), EInOutError);
  EXPECT_THROW(ReadSettingInteger("Alarm", "Turnus", 1, true), EInOutError);
  EXPECT_THROW(WriteSettingInteger("Alarm", "Turnus", 1), EInOutError);
}

TEST_F(SettingsTest, WriteIntoAnUnwritableDirectoryRaisesAndKeepsTheFile) {
  const std::string before = "[Alarm]\nTurnus=1\nNummer=1\n";
  WriteFile(path_, before);
  // Whatever the umask: the user below may neither make a file beside it
  // nor rewrite it in place.
  ASSERT_EQ(chmod(path_.c_str(), 0444), 0);
  ASSERT_EQ(chmod(app_.c_str(), 0555), 0);
  const WithoutRootOverride asUser;
  ExpectWriteFailsAndKeepsFile(before);
}

// A full disk: writes stop short past a few bytes.
TEST_F(SettingsTest, WriteOntoAFullDiskRaisesAndKeepsTheFile) {
  const std::string before = "[Alarm]\nTurnus=1\nNummer=1\n";
  WriteFile(path_, before);

  // The limit of 16 bytes is far below the 41 bytes of the new text, the three old lines plus
  // "Letzte=46174,5\n", so the save cannot complete.
  const FileSizeLimit fullDisk(16);
  ExpectWriteFailsAndKeepsFile(before);
}

TEST_F(SettingsTest, LeftoverOfACutOffSaveDoesNotHinderTheNext) {
  WriteFile(path_ + ".tmp", "[Alarm]\nTur");
  WriteSettingInteger("Alarm", "Turnus", 2);
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=2\n");
  EXPECT_EQ(ReadFile(path_ + ".tmp"), "[Alarm]\nTur") << "not this save's to remove";
}

TEST_F(SettingsTest, RewriteKeepsTheAccessRightsOfTheFile) {
  // The umask is fixed at 022 so that the new file's rights are predictable, and it is restored at
  // the end.
  const mode_t previous = umask(022);
  WriteSettingInteger("Alarm", "Turnus", 1);
  struct stat status {};
  ASSERT_EQ(stat(path_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u) << "a new file gets the rights the umask leaves";

  ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
  // After chmod to 0600, a rewrite must keep 0600 rather than apply the umask again.
  WriteSettingInteger("Alarm", "Turnus", 2);
  ASSERT_EQ(stat(path_.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  umask(previous);
}

}  // namespace
}  // namespace quintrelo
