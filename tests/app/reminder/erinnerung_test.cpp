/*
 * Checks TErinnerung, the alarm schedule kept in the [Alarm] section of settings.ini in the app
 * directory. Construction loads Letzte, Turnus, Nummer and Hash, filling in and writing missing
 * defaults. Save writes memory back, and the destructor saves only what the last save did not
 * write. SaveSettled writes the state fixed by the last Settle, and NextTime derives the next
 * alarm from Letzte, Turnus and Nummer. Every test runs in a fresh temporary app directory under a
 * clock frozen by InstallClock, and it compares raw file text so that key order and number form
 * are checked exactly.
 */
#include "app/reminder/erinnerung.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include "support/fixed_clock.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "alarms/paths/app_dir.h"
#include "app/settings/settings.h"
#include "support/temp_dir.h"
#include "tools/date/clock.h"
#include "tools/errors/errors.h"
#include "tools/files/unique_fd.h"

namespace quintrelo {
namespace {

using test_support::FixedClock;

using test_support::MakeDirectory;
using test_support::PathExists;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WriteFile;

// 1 June 2026 is day 46174 since 30 December 1899.
constexpr TDateTime kFirstOfJune = 46174;
// One hour as a fraction of a day, the unit of TDateTime, against which NextTime results are
// compared.
constexpr TDateTime kHour = 1.0 / 24;

// The program lies in a temporary directory and the clock stands still at
// 1 June 2026, 12:34:56.
class ErinnerungTest : public ::testing::Test {
 protected:
  // The directory starts open to everyone, so tests that chmod it alone decide its rights; the
  // clock is taken down before the app directory.
  void SetUp() override {
    MakeDirectory(app_, 0777);
    InitAppDir(app_ + "quintrelo-alarm");
    InstallClock(&clock_);
  }
  void TearDown() override {
    InstallClock(nullptr);
    DoneAppDir();
  }

  std::string Settings() const { return ReadFile(path_); }

  // Members initialise in declaration order, so now_ precedes clock_ and temp_ precedes app_ and
  // path_; 12:34:56 is 45296 s, giving 46174 + 45296/86400 days.
  const TDateTime now_ = kFirstOfJune + (12 * 3600 + 34 * 60 + 56) / 86400.0;
  const FixedClock clock_{now_};
  const TempDir temp_;
  const std::string app_ = temp_.Path() + "/app/";
  const std::string path_ = app_ + "settings.ini";
};

TEST_F(ErinnerungTest, FirstStartWritesTheDefaultsOnly) {
  const TErinnerung schedule;
  // With no file only Turnus and Nummer defaults are written; Letzte stays in memory as the clock
  // time, and an empty Hash writes no key.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\nNummer=1\n");
  EXPECT_DOUBLE_EQ(schedule.Letzte, now_);
  EXPECT_EQ(schedule.Turnus, 1);
  EXPECT_EQ(schedule.Nummer, 1);
  EXPECT_EQ(schedule.Hash, "");
  EXPECT_DOUBLE_EQ(schedule.NextTime(), kFirstOfJune + 1 + kHour) << "the day after, 1 o'clock";
}

// A settings file written before construction, with the values and file text expected after
// loading it.
struct LoadCase {
  std::string name;
  std::string file;
  // When true Letzte must equal the clock time, the fallback for a missing or unreadable key.
  bool letzteIsNow;
  TDateTime letzte;
  int turnus;
  std::int32_t nummer;
  std::string hash;
  std::string fileAfter;  // empty: unchanged
};

// Test listings show the case by its name.
void PrintTo(const LoadCase& c, std::ostream* out) {
  *out << c.name;
}

class ErinnerungLoadTest : public ErinnerungTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ErinnerungLoadTest, ReadsTheFourKeys) {
  const LoadCase& c = GetParam();
  WriteFile(path_, c.file);

  const TErinnerung schedule;

  EXPECT_DOUBLE_EQ(schedule.Letzte, c.letzteIsNow ? now_ : c.letzte);
  EXPECT_EQ(schedule.Turnus, c.turnus);
  EXPECT_EQ(schedule.Nummer, c.nummer);
  EXPECT_EQ(schedule.Hash, c.hash);
  EXPECT_EQ(Settings(), c.fileAfter.empty() ? c.file : c.fileAfter);
}

// Rules these cases show: section and key names match in any case; Turnus keeps its low 8 bits, so
// 257 gives 1 and -1 gives 255; Nummer keeps its sign; Letzte needs a comma, and a point, text or
// empty value falls back to now; unreadable integers fall back to 1 with their text left alone;
// odd-length Hash gives an empty hash; only missing Turnus and Nummer are added, in an [Alarm]
// section appended after other sections.
INSTANTIATE_TEST_SUITE_P(
    Settings, ErinnerungLoadTest,
    ::testing::Values(
        LoadCase{"AllKeys", "[Alarm]\nLetzte=46174,75\nTurnus=3\nNummer=30\nHash=00AB7F\n", false,
                 46174.75, 3, 30, std::string("\x00\xAB\x7F", 3), ""},
        LoadCase{"KeysInOtherCase", "[alarm]\nTURNUS=4\nnummer=7\n", true, 0, 4, 7, "", ""},
        LoadCase{"TurnusNarrowedTo8Bits", "[Alarm]\nTurnus=257\n", true, 0, 1, 1, "",
                 "[Alarm]\nTurnus=257\nNummer=1\n"},
        LoadCase{"NegativeTurnus", "[Alarm]\nTurnus=-1\nNummer=-3\n", true, 0, 255, -3, "", ""},
        LoadCase{"LetzteWithPoint", "[Alarm]\nLetzte=46174.75\n", true, 0, 1, 1, "",
                 "[Alarm]\nLetzte=46174.75\nTurnus=1\nNummer=1\n"},
        LoadCase{"LetzteNoNumber", "[Alarm]\nLetzte=gestern\nTurnus=2\nNummer=1\n", true, 0, 2, 1,
                 "", ""},
        LoadCase{"LetzteEmpty", "[Alarm]\nLetzte=\nTurnus=2\nNummer=1\n", true, 0, 2, 1, "", ""},
        LoadCase{"UnparsableIntegersKeptInFile", "[Alarm]\nTurnus=abc\nNummer=x1\n", true, 0, 1, 1,
                 "", ""},
        LoadCase{"OddHash", "[Alarm]\nTurnus=1\nNummer=1\nHash=ABC\n", true, 0, 1, 1, "", ""},
        LoadCase{"OtherSectionFirst", "[Other]\nk=v\n", true, 0, 1, 1, "",
                 "[Other]\nk=v\n\n[Alarm]\nTurnus=1\nNummer=1\n"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(ErinnerungTest, SaveWritesEveryKeyInItsFileForm) {
  TErinnerung schedule;
  schedule.Letzte = 46174.5;
  schedule.Turnus = 3;
  schedule.Nummer = -30;
  schedule.Hash = std::string(31, '\xAB') + '\x01';
  schedule.Save();

  // Each byte becomes two upper-case hex digits: 31 bytes of 0xAB then 0x01 give 31 "AB" followed
  // by "01".
  std::string hashText;
  for (int i = 0; i < 31; ++i) {
    hashText += "AB";
  }
  hashText += "01";
  // Keys already in the file keep their place and new ones follow, so Letzte and Hash come after
  // the first start's Turnus and Nummer.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=3\nNummer=-30\nLetzte=46174,5\nHash=" + hashText + "\n");
}

// Counts what happens to the files of a directory from now on: the kernel
// queues each event before the call that caused it returns.
class DirectoryWatch {
 public:
  // Events from before construction are never seen, since the descriptor is made here.
  explicit DirectoryWatch(const std::string& dir)
      : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(events_.Get(), dir.c_str(), IN_CREATE | IN_MOVED_TO), 0);
  }

  // How many files were made, and how many were renamed to "settings.ini".
  std::pair<int, int> FilesMadeAndRenamedToSettings() const {
    std::pair<int, int> counts{0, 0};
    alignas(inotify_event) char buffer[4096];
    ssize_t size;
    // The descriptor is nonblocking, so read fails once the queue is empty and ends the loop.
    while ((size = read(events_.Get(), buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        counts.first += (event->mask & IN_CREATE) != 0;
        counts.second +=
            (event->mask & IN_MOVED_TO) != 0 && event->name == std::string("settings.ini");
        // Events vary in length: a fixed header followed by len bytes of name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts;
  }

 private:
  UniqueFd events_;
};

// Values that belong together reach the file together: one temporary file
// and one rename for the defaults of a first start, for a save, and for the
// save at destruction.
TEST_F(ErinnerungTest, EveryWriteOfTheScheduleRewritesTheFileOnce) {
  const std::pair<int, int> once{1, 1};
  {
    const DirectoryWatch watch(app_);
    const TErinnerung firstStart;
    EXPECT_EQ(watch.FilesMadeAndRenamedToSettings(), once) << "load";
  }
  TErinnerung schedule;
  schedule.Letzte = 46175.5;
  schedule.Turnus = 3;
  schedule.Nummer = 30;
  schedule.Hash = "\x01";
  {
    const DirectoryWatch watch(app_);
    schedule.Save();
    EXPECT_EQ(watch.FilesMadeAndRenamedToSettings(), once) << "save";
  }
  // The watch starts inside the block after changed has loaded, so it sees only the save changed's
  // destructor makes at the block's end; loading a file with every key present writes nothing, or
  // the count would exceed one.
  std::optional<DirectoryWatch> watch;
  {
    TErinnerung changed;
    changed.Nummer = 9;
    watch.emplace(app_);
  }
  EXPECT_EQ(watch->FilesMadeAndRenamedToSettings(), once) << "save at destruction";
  // changed loaded what schedule saved, so only Nummer differs.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=3\nNummer=9\nLetzte=46175,5\nHash=01\n");
}

TEST_F(ErinnerungTest, EmptyHashRemovesTheKey) {
  WriteFile(path_, "[Alarm]\nLetzte=46174,5\nTurnus=2\nNummer=1\nHash=00AB7F\n");
  TErinnerung schedule;
  schedule.Hash.clear();
  schedule.Save();
  // Emptying Hash deletes its line while the other keys keep their order.
  EXPECT_EQ(Settings(), "[Alarm]\nLetzte=46174,5\nTurnus=2\nNummer=1\n");
}

TEST_F(ErinnerungTest, TimeOfTodayRoundTripsWithinATenThousandthOfASecond) {
  // The real clock gives one time not chosen by hand; the fixed clock is restored before saving.
  InstallClock(nullptr);
  const TDateTime systemNow = Now();
  InstallClock(&clock_);
  const TDateTime times[] = {
      systemNow,
      EncodeDateTime({2026, 6, 1, 23, 59, 59, 999}),
      EncodeDateTime({2026, 6, 1, 0, 0, 0, 1}),
      EncodeDateTime({2026, 6, 1, 12, 34, 56, 789}),
  };
  for (const TDateTime time : times) {
    TErinnerung saved;
    saved.Letzte = time;
    saved.Save();

    const std::string text = ReadSettingString("Alarm", "Letzte", "", false);
    const std::size_t comma = text.find(',');
    ASSERT_NE(comma, std::string::npos) << text;
    // A comma at index 5, as each day number here has five digits.
    EXPECT_EQ(comma, 5u) << text;
    // Ten fraction digits cut at most 1e-10 day, which is 8.64 microseconds, well inside the 1e-4
    // s allowed below.
    EXPECT_LE(text.size() - comma - 1, 10u) << text;

    const TErinnerung loaded;
    EXPECT_LT(std::fabs(loaded.Letzte - time) * 86400, 1e-4) << text;
  }
}

struct NextTimeCase {
  std::string name;
  int turnus;
  std::int32_t nummer;
  TDateTime next;
};

// Test listings show the case by its name.
void PrintTo(const NextTimeCase& c, std::ostream* out) {
  *out << c.name;
}

class NextTimeTest : public ErinnerungTest, public ::testing::WithParamInterface<NextTimeCase> {};

// Letzte is 1 June 2026, 10:00 in every case.
TEST_P(NextTimeTest, FollowsTheKindOfSchedule) {
  const NextTimeCase& c = GetParam();
  TErinnerung schedule;
  schedule.Letzte = EncodeDateTime({2026, 6, 1, 10, 0, 0, 0});
  // The field takes 8 bits, so the case's int is narrowed as loading narrows it.
  schedule.Turnus = static_cast<std::uint8_t>(c.turnus);
  schedule.Nummer = c.nummer;
  EXPECT_NEAR(schedule.NextTime(), c.next, 1e-9);
}

// Turnus 1 fires at hour Nummer on the day after Letzte even when that hour is still ahead, using
// Nummer's low 16 bits, with 0 for hour 24 or -1; 2 adds one hour; 3 adds Nummer hours, negative
// going back, so 10:00 plus 30 h is 16:00 next day; 4 adds Nummer days; other kinds give 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NextTimeTest,
    ::testing::Values(
        NextTimeCase{"DailyLaterHourFallsOnTheNextDay", 1, 18, EncodeDateTime({2026, 6, 2, 18})},
        NextTimeCase{"DailyEarlierHour", 1, 9, EncodeDateTime({2026, 6, 2, 9})},
        NextTimeCase{"DailyMidnight", 1, 0, EncodeDateTime({2026, 6, 2, 0})},
        NextTimeCase{"DailyHourFromLow16Bits", 1, 65536 + 9, EncodeDateTime({2026, 6, 2, 9})},
        NextTimeCase{"DailyHour24", 1, 24, 0}, NextTimeCase{"DailyHourMinus1", 1, -1, 0},
        NextTimeCase{"Hourly", 2, 99, EncodeDateTime({2026, 6, 1, 11})},
        NextTimeCase{"EveryThirtyHours", 3, 30, EncodeDateTime({2026, 6, 2, 16})},
        NextTimeCase{"EveryMinusTwoHours", 3, -2, EncodeDateTime({2026, 6, 1, 8})},
        NextTimeCase{"EverySevenDays", 4, 7, EncodeDateTime({2026, 6, 8, 10})},
        NextTimeCase{"Never", 0, 5, 0}, NextTimeCase{"UnknownKind", 7, 5, 0},
        NextTimeCase{"HighestKind", 255, 5, 0}),
    [](const ::testing::TestParamInfo<NextTimeCase>& info) { return info.param.name; });

TEST_F(ErinnerungTest, MarkRemindedTakesTheTimeInMemoryOnly) {
  WriteFile(path_, "[Alarm]\nLetzte=46000,5\nTurnus=2\nNummer=1\n");
  TErinnerung schedule;
  schedule.MarkReminded();
  EXPECT_DOUBLE_EQ(schedule.Letzte, now_);
  // Turnus 2 is hourly, so the next time is one hour after the marked time.
  EXPECT_DOUBLE_EQ(schedule.NextTime(), now_ + kHour);
  EXPECT_EQ(Settings(), "[Alarm]\nLetzte=46000,5\nTurnus=2\nNummer=1\n");
}

TEST_F(ErinnerungTest, DestructionSavesTheState) {
  {
    // Letzte is never set, so the time taken at construction is what the destructor writes.
    TErinnerung schedule;
    schedule.Turnus = 4;
    schedule.Nummer = 7;
  }
  // 12:34:56 is 46174.524259259262180... days; cut after ten fraction digits.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=4\nNummer=7\nLetzte=46174,5242592592\n");
}

// At exit the window saves the schedule, and then frees it: the state must
// reach the file once, not twice, but a change made after the save must not
// be lost.
TEST_F(ErinnerungTest, DestructionSavesOnlyWhatTheLastSaveDidNotWrite) {
  struct Case {
    std::string name;
    std::function<void(TErinnerung&)> changeAfterSave;
    bool savesAgain;
  };
  const Case cases[] = {
      {"Unchanged", [](TErinnerung&) {}, false},
      {"Reminded", [this](TErinnerung& s) { s.Letzte = now_ + kHour; }, true},
      {"NewHash", [](TErinnerung& s) { s.Hash = "\x01"; }, true},
      {"OtherTurnus", [](TErinnerung& s) { s.Turnus = 3; }, true},
      {"OtherNummer", [](TErinnerung& s) { s.Nummer = 9; }, true},
  };
  for (const Case& c : cases) {
    {
      TErinnerung schedule;
      schedule.Save();
      // Deleting the file after the save makes any later write visible: the file only reappears if
      // the destructor saved.
      ASSERT_EQ(unlink(path_.c_str()), 0);
      c.changeAfterSave(schedule);
    }
    EXPECT_EQ(PathExists(path_), c.savesAgain) << c.name;
    unlink(path_.c_str());
  }
}

// The save at exit() may come in the middle of a change: it writes the
// state that the last completed change left.
TEST_F(ErinnerungTest, SaveSettledWritesTheLastCompleteState) {
  TErinnerung schedule;
  schedule.Turnus = 3;
  schedule.Nummer = 30;
  // The settled state is Turnus 3, Nummer 30 and the Letzte from construction; later changes to
  // Letzte and Hash are not part of it.
  schedule.Settle();
  schedule.Letzte = 46175.5;
  schedule.Hash = "\x01";
  schedule.SaveSettled();
  // The settled Hash is empty, so no Hash key is written.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=3\nNummer=30\nLetzte=46174,5242592592\n");

  schedule.Save();
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=3\nNummer=30\nLetzte=46175,5\nHash=01\n")
      << "a save takes what is in memory";
}

TEST_F(ErinnerungTest, DestructionSavesAgainAfterAFailedSave) {
  {
    TErinnerung schedule;
    ASSERT_EQ(unlink(path_.c_str()), 0);
    // A directory where the file goes makes the save throw; removing it lets the destructor's save
    // succeed.
    MakeDirectory(path_);
    EXPECT_THROW(schedule.Save(), EInOutError);
    ASSERT_EQ(rmdir(path_.c_str()), 0);
  }
  // The file was gone when the destructor wrote it, and this new file lists Letzte before Turnus
  // and Nummer.
  EXPECT_EQ(Settings(), "[Alarm]\nLetzte=46174,5242592592\nTurnus=1\nNummer=1\n");
}

TEST_F(ErinnerungTest, FailedLoadFailsConstructionAndLeavesTheFileUntouched) {
  const std::string before = "[Alarm]\nLetzte=46174,5\nHash=00AB7F\n";
  WriteFile(path_, before);
  // A read-only directory still lets the file be read, while under asUser any rewrite of it fails.
  ASSERT_EQ(chmod(app_.c_str(), 0555), 0);
  {
    const WithoutRootOverride asUser;
    // Turnus is missing, and writing its default back fails.
    EXPECT_THROW(TErinnerung(), EInOutError);
  }
  EXPECT_EQ(Settings(), before);
}

TEST_F(ErinnerungTest, UnreadableSettingsFailConstruction) {
  // A directory at the settings path cannot be read as a file, so loading throws.
  MakeDirectory(path_);
  EXPECT_THROW(TErinnerung(), EInOutError);
}

TEST_F(ErinnerungTest, FailedSaveAtDestructionKeepsTheLastSavedFile) {
  const std::string before = "[Alarm]\nLetzte=46174,5\nTurnus=2\nNummer=1\n";
  WriteFile(path_, before);
  ASSERT_EQ(chmod(app_.c_str(), 0555), 0);
  {
    const WithoutRootOverride asUser;
    TErinnerung schedule;
    schedule.Turnus = 4;
    // The destructor's save fails as well, yet the scope ends without an exception escaping, and
    // the earlier file stays whole.
    EXPECT_THROW(schedule.Save(), EInOutError);
  }
  EXPECT_EQ(Settings(), before);
}

}  // namespace
}  // namespace quintrelo
