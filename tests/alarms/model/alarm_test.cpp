/*
 * Tests how TAlarm follows the alarm file in a temporary data directory: when Refresh reads it
 * again, when it evaluates and announces, and what remains after missing, broken, unreadable,
 * oversized or special files. The AlarmTest fixture collects every client's alarm lines at each
 * change event in announced_, so tests compare what was announced. Client and the builders on it
 * write clients whose one booking falls due on kDueDay. The AlarmParse tests feed parsed markup
 * straight to Parse, with no file.
 */
#include "alarms/model/alarm.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "alarms/model/alarm_file_fixture.h"
#include "alarms/model/file_date_time.h"
#include "alarms/model/model_test_support.h"
#include "alarms/paths/data_dir.h"
#include "support/german_locale.h"
#include "tools/errors/errors.h"
#include "tools/files/messagedlg.h"
#include "tools/text/hex.h"

namespace quintrelo {
namespace {

using test_support::AlarmDataDir;
using test_support::ParseMarkup;

// A client whose one scheduled booking falls due on 1 April 2024.
std::string Client(const std::string& bez) {
  // Dated 01.04.24, so the client is in alarm on kDueDay and not on kDayBefore.
  return "<MANDANT><BEZ>" + bez +
         "</BEZ><DETAILS>1</DETAILS><CAP>5</CAP><TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>Miete " +
         bez +
         "</DESC><PROGNOSE><DATUM>01.04.24</DATUM></PROGNOSE></TERMINBUCHUNG></TERMINBUCHUNGEN>"
         "</MANDANT>";
}

std::string AlarmFile(const std::string& version, const std::string& bez = "Haushalt") {
  return "<ALARM><VERSION>" + version + "</VERSION>" + Client(bez) + "</ALARM>";
}

constexpr TDatum kDueDay{1, 4, 2024};
constexpr TDatum kDayBefore{31, 3, 2024};
constexpr std::int64_t kTime = 1710000000;  // 9 March 2024

bool InAlarm(const TAlarm& alarm, std::int32_t client) {
  // Client writes one booking with one forecast, so this flag is the whole client's state.
  return alarm.GetMandant(client).GetTerminbuchung(0).Prognosen[0].Alarm;
}

std::vector<std::string> Names(const TAlarm& alarm) {
  std::vector<std::string> names;
  for (std::int32_t index = 0; index < alarm.MandantCount(); ++index) {
    names.push_back(alarm.GetMandant(index).Bez);
  }
  return names;
}

class AlarmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every test writes through files_, so the run stops if its path and the program's data
    // directory part.
    ASSERT_EQ(GetDataDir() + "alarm.rup", files_.AlarmFile());
    // Runs inside Refresh with Changed still set; after Refresh returns it reads false, as the
    // first-refresh test checks.
    alarm_.OnChange = [this](TAlarm& sender) {
      EXPECT_EQ(&sender, &alarm_);
      EXPECT_TRUE(sender.Changed);
      TStrings lines;
      for (std::int32_t index = 0; index < sender.MandantCount(); ++index) {
        sender.GetMandant(index).GetAlarmText(lines);
      }
      announced_.push_back(lines);
    };
  }

  // Declared before alarm_, so the directories exist before the alarm object and are released
  // after it.
  const AlarmDataDir files_;
  TAlarm alarm_;
  // The alarm lines of every client at each change event.
  std::vector<TStrings> announced_;
};

// Before any refresh every field is at zero and the fingerprint is empty.
TEST_F(AlarmTest, StartsEmpty) {
  EXPECT_EQ(alarm_.FileDate, 0);
  EXPECT_EQ(alarm_.Version, 0);
  EXPECT_FALSE(alarm_.Changed);
  EXPECT_EQ(alarm_.MandantCount(), 0);
  EXPECT_EQ(alarm_.Mandanten.High(), -1);
  EXPECT_EQ(alarm_.Doc.Count(), 0);
  EXPECT_EQ(alarm_.GetHash(), "");
  EXPECT_EQ(TAlarm().OnChange, nullptr);
}

TEST_F(AlarmTest, FirstRefreshLoadsTheFileAndAnnouncesOnlyANewVersion) {
  struct Case {
    std::string file;
    double version;
    bool announced;
  };
  // Against the starting version 0, only version 2 is new; an empty, missing or zero version loads
  // the client but neither evaluates nor announces it.
  const Case cases[] = {
      {AlarmFile("2"), 2, true},
      {AlarmFile("0"), 0, false},
      {AlarmFile(""), 0, false},
      {"<ALARM><VERSION/>" + Client("Haushalt") + "</ALARM>", 0, false},
      {"<ALARM>" + Client("Haushalt") + "</ALARM>", 0, false},
  };
  for (const Case& c : cases) {
    TAlarm alarm;
    int changes = 0;
    alarm.OnChange = [&changes](TAlarm&) { ++changes; };
    files_.WriteAlarmFile(c.file, kTime);

    EXPECT_TRUE(alarm.Refresh(kDueDay));
    // The date follows the file's modification time whatever its version.
    EXPECT_EQ(alarm.FileDate, UnixTimeToLocalDateTime(kTime)) << c.file;
    EXPECT_EQ(alarm.Version, c.version) << c.file;
    EXPECT_EQ(changes, c.announced ? 1 : 0) << c.file;
    EXPECT_FALSE(alarm.Changed) << c.file;
    ASSERT_EQ(alarm.MandantCount(), 1) << c.file;
    EXPECT_EQ(InAlarm(alarm, 0), c.announced) << c.file;
  }
}

TEST_F(AlarmTest, TheChangeHandlerSeesTheEvaluatedClients) {
  files_.WriteAlarmFile(
      "<ALARM><VERSION>7</VERSION>" + Client("Haushalt") + Client("Verein") + "</ALARM>", kTime);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(announced_, (std::vector<TStrings>{{"Miete Haushalt", "Miete Verein"}}));
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"Haushalt", "Verein"}));
  EXPECT_EQ(alarm_.GetMandant(1).Cap, 5);
  EXPECT_EQ(alarm_.Mandanten.High(), 1);
}

TEST_F(AlarmTest, ReloadsOnlyWhenTheFileChanges) {
  files_.WriteAlarmFile(AlarmFile("2", "eins"), kTime);
  // The day before the due day, so the first load leaves the client out of alarm.
  alarm_.Refresh(kDayBefore);
  ASSERT_EQ(announced_.size(), 1u);

  // Untouched: not seen.
  EXPECT_FALSE(alarm_.FileChanged());
  // Refresh returns true even when it reads nothing.
  EXPECT_TRUE(alarm_.Refresh(kDueDay));
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"eins"}));
  EXPECT_EQ(alarm_.Version, 2);
  // The evaluation of the first refresh stands on a later day.
  EXPECT_FALSE(InAlarm(alarm_, 0));

  // An older time counts as a change too.
  files_.WriteAlarmFile(AlarmFile("3", "zwei"), kTime - 3600);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"zwei"}));
  EXPECT_EQ(alarm_.Version, 3);
  EXPECT_EQ(alarm_.FileDate, UnixTimeToLocalDateTime(kTime - 3600));
  // Version 3 is new, so a second event.
  EXPECT_EQ(announced_.size(), 2u);
  EXPECT_TRUE(InAlarm(alarm_, 0));

  // The new time was taken over with the reload.
  EXPECT_FALSE(alarm_.FileChanged());
}

timespec StatusChangeTime(const std::string& fileName) {
  struct stat status {};
  EXPECT_EQ(stat(fileName.c_str(), &status), 0) << fileName;
  // st_ctim moves on every write, even when the modification time is then set back.
  return status.st_ctim;
}

// Rewrites the alarm file in place at kTime, as cp -p or tar -x do. Where
// the kernel stamps status changes with a coarse clock, a rewrite right
// after the last change may carry its stamp, as no rewrite a minute later
// does; it is written again until the stamp moved.
void RewriteKeepingTime(const test_support::AlarmDataDir& files, const std::string& content) {
  const timespec before = StatusChangeTime(files.AlarmFile());
  timespec after{};
  do {
    files.WriteAlarmFile(content, kTime);
    after = StatusChangeTime(files.AlarmFile());
  } while (after.tv_sec == before.tv_sec && after.tv_nsec == before.tv_nsec);
}

// A second version within the same second is seen as soon as anything of
// the file's identity differs, so that a replacement is never missed, and it
// is loaded once.
TEST_F(AlarmTest, SeesASecondVersionWithinTheSameSecond) {
  using test_support::AlarmDataDir;
  const std::string second = AlarmFile("3", "zwei");  // as long as the first
  struct Case {
    const char* how;
    std::function<void(const AlarmDataDir&)> putInPlace;
    bool seen;
  };
  // All four keep the modification second; they differ from the loaded file by a new file through
  // a rename, a larger size, one nanosecond, or the status-change time alone.
  const Case cases[] = {
      {"renamed into place with the same time and size",
       [&](const AlarmDataDir& files) { files.ReplaceAlarmFile(second, kTime); }, true},
      {"rewritten in place with the same time, longer",
       [&](const AlarmDataDir& files) { files.WriteAlarmFile(AlarmFile("3", "zweite"), kTime); },
       true},
      {"rewritten in place with the same size, a nanosecond later",
       [&](const AlarmDataDir& files) { files.WriteAlarmFile(second, kTime, 1); }, true},
      {"rewritten in place with the same size and its time set back",
       [&](const AlarmDataDir& files) { RewriteKeepingTime(files, second); }, true},
  };
  for (const Case& c : cases) {
    // Each case starts afresh: version 2 written, loaded and announced once.
    files_.WriteAlarmFile(AlarmFile("2", "eins"), kTime);
    TAlarm alarm;
    int changes = 0;
    alarm.OnChange = [&changes](TAlarm&) { ++changes; };
    alarm.Refresh(kDueDay);
    ASSERT_EQ(changes, 1) << c.how;

    c.putInPlace(files_);
    alarm.Refresh(kDueDay);
    EXPECT_EQ(alarm.Version, c.seen ? 3 : 2) << c.how;
    EXPECT_EQ(changes, c.seen ? 2 : 1) << c.how;
    EXPECT_FALSE(alarm.FileChanged()) << c.how << ": loaded again at the next tick";
  }
}

TEST_F(AlarmTest, FileDateKeepsTheFractionOfTheSecond) {
  files_.WriteAlarmFile(AlarmFile("2"), kTime, 250'000'000);
  alarm_.Refresh(kDueDay);
  // A day is 86400 seconds, so the 0.25 s from 250'000'000 ns add 0.25 / 86400 to FileDate.
  EXPECT_DOUBLE_EQ(alarm_.FileDate, UnixTimeToLocalDateTime(kTime) + 0.25 / 86400);
  EXPECT_EQ(alarm_.FileIdentity.Seconds, kTime);
  EXPECT_EQ(alarm_.FileIdentity.Nanoseconds, 250'000'000);
  // Size is the byte length of what was written.
  EXPECT_EQ(alarm_.FileIdentity.Size, static_cast<std::int64_t>(AlarmFile("2").size()));
}

TEST_F(AlarmTest, MissingFileClearsTheModelAtEveryRefreshWithoutAnnouncing) {
  files_.WriteAlarmFile(AlarmFile("2"), kTime);
  alarm_.Refresh(kDueDay);
  ASSERT_EQ(announced_.size(), 1u);

  files_.RemoveAlarmFile();
  // Two refreshes: the missing file is handled alike each time, not just once.
  for (int minute = 0; minute < 2; ++minute) {
    EXPECT_TRUE(alarm_.Refresh(kDueDay));
    EXPECT_EQ(alarm_.MandantCount(), 0);
    EXPECT_EQ(alarm_.Doc.Count(), 0);
    EXPECT_EQ(alarm_.FileDate, 0);
    // The version survives the clearing and is what a returning file is compared with.
    EXPECT_EQ(alarm_.Version, 2);
    EXPECT_EQ(alarm_.GetHash(), "");
    // Still reported changed, so the next refresh looks for the file again.
    EXPECT_TRUE(alarm_.FileChanged());
  }
  // Neither the removal nor the repeated refreshes were announced.
  EXPECT_EQ(announced_.size(), 1u);

  // Back with the version seen last: loaded, but neither evaluated nor
  // announced.
  files_.WriteAlarmFile(AlarmFile("2", "wieder"), kTime);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"wieder"}));
  EXPECT_FALSE(InAlarm(alarm_, 0));
  EXPECT_EQ(announced_.size(), 1u);

  files_.RemoveAlarmFile();
  alarm_.Refresh(kDueDay);
  // 2.5 differs from the kept 2, so this reload is evaluated and announced.
  files_.WriteAlarmFile(AlarmFile("2.5", "neu"), kTime);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(announced_, (std::vector<TStrings>{{"Miete Haushalt"}, {"Miete neu"}}));
  EXPECT_TRUE(InAlarm(alarm_, 0));
}

TEST_F(AlarmTest, TwoVersionsInOneFileMakeEveryReloadNew) {
  files_.WriteAlarmFile("<ALARM><VERSION>1</VERSION>" + Client("A") +
                            "</ALARM><ALARM><VERSION>2</VERSION>" + Client("B") + "</ALARM>",
                        kTime);
  alarm_.Refresh(kDueDay);
  // The later ALARM element's version stands, and the clients of both elements are read.
  EXPECT_EQ(alarm_.Version, 2);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"A", "B"}));

  // Only the time changes; parsing passes version 1 before 2, so the version changes on each
  // reload and it is announced again.
  files_.SetModificationTime(kTime + 60);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(announced_.size(), 2u);
}

TEST_F(AlarmTest, BrokenMarkupLeavesTheElementsParsedBeforeIt) {
  // Cut inside a new ALARM tag: the loader fails as a whole, yet the refresh keeps and evaluates
  // the elements before the break.
  const std::string broken = AlarmFile("3") + "<ALARM";
  std::string errMsg;
  ASSERT_FALSE(TXMLDoc().LoadFromString(broken, errMsg));
  files_.WriteAlarmFile(broken, kTime);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(alarm_.Version, 3);
  EXPECT_EQ(announced_, (std::vector<TStrings>{{"Miete Haushalt"}}));
}

TEST_F(AlarmTest, AFailedRefreshKeepsWhatWasReadUntilTheFileChanges) {
  files_.WriteAlarmFile(
      "<ALARM><VERSION>4</VERSION>" + Client("A") + "<MANDANT/>" + Client("C") + "</ALARM>", kTime);
  EXPECT_THROW(alarm_.Refresh(kDueDay), EInvalidCast);
  EXPECT_EQ(alarm_.FileDate, UnixTimeToLocalDateTime(kTime));
  EXPECT_EQ(alarm_.Version, 4);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"A"}));
  // The throw comes before evaluation and announcement, so A is not in alarm.
  EXPECT_FALSE(InAlarm(alarm_, 0));
  EXPECT_TRUE(announced_.empty());
  // The fingerprint covers the clients read up to the error.
  EXPECT_EQ(alarm_.GetHash().size(), 32u);

  // The file is unchanged, so it is not read again and nothing throws.
  EXPECT_TRUE(alarm_.Refresh(kDueDay));
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"A"}));

  // Repaired, but with the version already taken over: loaded, not announced.
  files_.WriteAlarmFile(AlarmFile("4", "repariert"), kTime + 60);
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"repariert"}));
  EXPECT_FALSE(InAlarm(alarm_, 0));
  EXPECT_TRUE(announced_.empty());
}

TEST_F(AlarmTest, ConversionErrorOfAnItemEndsTheRefresh) {
  // "viel" is no amount, so client B throws EConvertError after A is read and before C.
  files_.WriteAlarmFile("<ALARM><VERSION>5</VERSION>" + Client("A") +
                            "<MANDANT><BEZ>B</BEZ><KONTEN><KONTO><PROGNOSE><DATUM>01.04.24</DATUM>"
                            "<SALDO>viel</SALDO></PROGNOSE></KONTO></KONTEN></MANDANT>" +
                            Client("C") + "</ALARM>",
                        kTime);
  EXPECT_THROW(alarm_.Refresh(kDueDay), EConvertError);
  EXPECT_EQ(alarm_.Version, 5);
  // Changed stays set after the throw.
  EXPECT_TRUE(alarm_.Changed);
  EXPECT_EQ(Names(alarm_), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(announced_.empty());
}

// Clients named by their number, split over two "ALARM" elements: the limit
// counts the clients of the whole file.
std::string ManyClients(std::int32_t count, const std::string& version) {
  std::string halves[2];
  for (std::int32_t index = 0; index < count; ++index) {
    // Even indexes go to the first ALARM element, odd ones to the second: for five, 0, 2, 4 and 1,
    // 3.
    halves[index % 2] += "<MANDANT><BEZ>" + std::to_string(index) + "</BEZ></MANDANT>";
  }
  const std::string head = "<ALARM><VERSION>" + version + "</VERSION>";
  return head + halves[0] + "</ALARM>" + head + halves[1] + "</ALARM>";
}

TEST_F(AlarmTest, AFileOfMoreClientsThanTheLimitEndsTheRefresh) {
  // Exactly MaxMandanten clients are accepted.
  files_.WriteAlarmFile(ManyClients(TAlarm::MaxMandanten, "6"), kTime);
  EXPECT_TRUE(alarm_.Refresh(kDueDay));
  EXPECT_EQ(alarm_.MandantCount(), TAlarm::MaxMandanten);
  EXPECT_EQ(announced_.size(), 1u);

  files_.WriteAlarmFile(ManyClients(TAlarm::MaxMandanten + 1, "7"), kTime + 60);
  try {
    alarm_.Refresh(kDueDay);
    ADD_FAILURE() << "one client more than the limit was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Es sind zu viele Mandanten vorhanden");
  }
  // The clients read before the error stay, and version 7 is already taken over.
  EXPECT_EQ(alarm_.MandantCount(), TAlarm::MaxMandanten);
  EXPECT_EQ(alarm_.Version, 7);
  EXPECT_EQ(announced_.size(), 1u) << "a refused file is not announced";
}

TEST_F(AlarmTest, UnreadableFileIsLoadedOnceAndThenLeftAlone) {
  // A link to a missing target: the name exists but cannot be read.
  ASSERT_EQ(symlink("nirgends", files_.AlarmFile().c_str()), 0);
  int dialogs = 0;
  // Counts message dialogs and answers Cancel; the previous handler is put back at the end.
  const MessageDlgHandler previous = SetMessageDlgHandler([&dialogs](const MessageDlgRequest&) {
    ++dialogs;
    return mrCancel;
  });

  EXPECT_TRUE(alarm_.Refresh(kDueDay));
  // An unreadable file is marked with kUnreadableFileTime and reported by one dialog.
  EXPECT_EQ(alarm_.FileDate, kUnreadableFileTime);
  EXPECT_EQ(dialogs, 1);
  // Its mark counts as unchanged, so the second refresh shows no dialog.
  EXPECT_FALSE(alarm_.FileChanged());
  alarm_.Refresh(kDueDay);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(alarm_.MandantCount(), 0);
  SetMessageDlgHandler(previous);
}

TEST_F(AlarmTest, AFifoInPlaceOfTheFileNeverBlocksTheRefresh) {
  ASSERT_EQ(mkfifo(files_.AlarmFile().c_str(), 0600), 0);
  // A refresh that waited for a writer would stop here for good.
  alarm(10);
  EXPECT_TRUE(alarm_.Refresh(kDueDay));
  alarm(0);
  EXPECT_EQ(alarm_.MandantCount(), 0);
  EXPECT_TRUE(announced_.empty());
}

TEST_F(AlarmTest, FingerprintsTheClientsFingerprints) {
  EXPECT_EQ(alarm_.GetHash(), "");
  const auto doc = ParseMarkup("<ALARM><MANDANT><X/></MANDANT></ALARM>");
  alarm_.Parse(*doc);
  // The client hashes "000", 2AC9...55EF; then:
  // echo 2AC9A6746ACA543AF8DFF39894CFE8173AFBA21EB01C6FAE33D52947222855EF | xxd -r -p |
  //   sha256sum
  EXPECT_EQ(StrToHex(alarm_.GetHash()),
            "22E5A8E24E7BBBB4A2AEE759721FE4319843C2F85BE4017F2D89DB038B4BFFB2");

  const auto second =
      ParseMarkup("<ALARM><MANDANT><BEZ>B</BEZ><DETAILS>1</DETAILS></MANDANT></ALARM>");
  alarm_.Parse(*second);
  // The second client hashes "B-100" (printf 'B-100' | sha256sum); then:
  // { echo 2AC9A6746ACA543AF8DFF39894CFE8173AFBA21EB01C6FAE33D52947222855EF;
  //   echo 4155DCA1C9B9EB52A67A169B66AB053C351AA664D862E4F7E0585D1D3E4F511F;
  // } | xxd -r -p | sha256sum
  EXPECT_EQ(StrToHex(alarm_.GetHash()),
            "8B52CF082281815933001424E85B6E7E8BD35D9568F9A55950B9C614F56B1BBD");
}

TEST(AlarmParse, ReadsVersionsAsDecimalNumbersWithAPoint) {
  // Makes a locale with "," as decimal mark active, to show versions still take the point.
  const test_support::GermanLocale locale;
  ASSERT_TRUE(locale.Active());
  struct Case {
    const char* text;
    double version;
  };
  // Comma, grouping, hex and word forms read as 0; blanks and tabs at both ends are dropped;
  // exponents and signs are read.
  const Case cases[] = {{"2", 2},    {"2.0", 2},     {"2,5", 0},  {"2.5", 2.5},
                        {" 7 ", 7},  {"-1.5", -1.5}, {"1e1", 10}, {"", 0},
                        {"zwei", 0}, {"1.234,5", 0}, {"0x10", 0}, {"\t3", 3}};
  for (const Case& c : cases) {
    TAlarm alarm;
    // Starts at 99, so each 0 in the table shows that a failed text resets the version, and
    // Changed is set in every case.
    alarm.Version = 99;
    alarm.Parse(*ParseMarkup(std::string("<ALARM><VERSION>") + c.text + "</VERSION></ALARM>"));
    EXPECT_EQ(alarm.Version, c.version) << c.text;
    EXPECT_TRUE(alarm.Changed) << c.text;
  }
}

TEST(AlarmParse, SameValueIsTheSameVersion) {
  TAlarm alarm;
  alarm.Version = 2;
  alarm.Parse(*ParseMarkup("<ALARM><VERSION>2.0</VERSION></ALARM>"));
  // Versions compare by value: 2.0 equals the kept 2, 2.00001 does not.
  EXPECT_FALSE(alarm.Changed);
  alarm.Parse(*ParseMarkup("<ALARM><VERSION>2.00001</VERSION></ALARM>"));
  EXPECT_TRUE(alarm.Changed);
}

TEST(AlarmParse, PassesOverAlarmValueNodesAndStopsAtAClientValueNode) {
  // Empty and text-only ALARM elements are passed over, the lower-case one is no match, X is
  // skipped, and the empty MANDANT throws.
  const auto doc = ParseMarkup(
      "<ALARM/><ALARM></ALARM><ALARM>text</ALARM><alarm><VERSION>8</VERSION></alarm>"
      "<ALARM><VERSION>4</VERSION><X/>" +
      Client("A") + "<MANDANT></MANDANT>" + Client("C") + "</ALARM>");
  TAlarm alarm;
  try {
    alarm.Parse(*doc);
    ADD_FAILURE() << "no error";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid type cast");
  }
  EXPECT_EQ(alarm.Version, 4);
  EXPECT_TRUE(alarm.Changed);
  EXPECT_EQ(Names(alarm), (std::vector<std::string>{"A"}));
}

TEST(AlarmParse, ClearKeepsTimeVersionAndHandler) {
  TAlarm alarm;
  alarm.OnChange = [](TAlarm&) {};
  alarm.FileDate = 45000.5;
  alarm.Parse(*ParseMarkup("<ALARM><VERSION>3</VERSION>" + Client("A") + "</ALARM>"));
  // An extra node shows that Clear empties Doc too.
  alarm.Doc.AddValue("X", "", "");
  alarm.Clear();
  EXPECT_EQ(alarm.MandantCount(), 0);
  EXPECT_EQ(alarm.Doc.Count(), 0);
  EXPECT_FALSE(alarm.Changed);
  EXPECT_EQ(alarm.FileDate, 45000.5);
  EXPECT_EQ(alarm.Version, 3);
  EXPECT_NE(alarm.OnChange, nullptr);
}

}  // namespace
}  // namespace quintrelo
