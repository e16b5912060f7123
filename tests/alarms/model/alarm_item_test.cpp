#include "alarms/model/alarm_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarms/model/budget_alarm.h"
#include "alarms/model/konto_alarm.h"
#include "alarms/model/model_test_support.h"
#include "alarms/model/terminbuch_alarm.h"

// What the three watched items share: the walk over "PROGNOSE" elements, the
// limit rule, the alarm line and the frame of the fingerprint. A scheduled
// booking shows them plainly, since its own rule always fires.
namespace quintrelo {
namespace {

using test_support::AlarmFlags;
using test_support::AlarmText;
using test_support::ItemHashHex;
using test_support::LoadFirstElement;

constexpr TDatum kLimit{15, 3, 2024};

TEST(AlarmItem, ReadsOnlyItsOwnPrognoseContainers) {
  const auto item = LoadFirstElement<TTerminbuchAlarm>(R"(<TERMINBUCHUNG>
      <PROGNOSE><DATUM>14.03.24</DATUM></PROGNOSE>
      <PROGNOSE/>
      <PROGNOSE></PROGNOSE>
      <PROGNOSE>15.03.24</PROGNOSE>
      <Prognose><DATUM>01.03.24</DATUM></Prognose>
      <X><PROGNOSE><DATUM>02.03.24</DATUM></PROGNOSE></X>
      <PROGNOSE><SONST>1</SONST></PROGNOSE>
      <PROGNOSE><DATUM>32.01.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>31.02.09</DATUM><DATUM>01.01.10</DATUM></PROGNOSE>
    </TERMINBUCHUNG>)");

  ASSERT_EQ(item->PrognoseHigh(), 3);
  EXPECT_EQ(item->Prognosen[0].Datum, (TDatum{14, 3, 24}));
  EXPECT_EQ(item->Prognosen[1].Datum, ZeroDatum);
  EXPECT_EQ(item->Prognosen[2].Datum, ZeroDatum);
  // The day check is off, and the first "DATUM" counts.
  EXPECT_EQ(item->Prognosen[3].Datum, (TDatum{31, 2, 9}));
  EXPECT_EQ(AlarmFlags(*item), (std::vector<bool>{false, false, false, false}));
}

TEST(AlarmItem, JudgesEntriesUpToTheLimitDayInclusive) {
  const auto item = LoadFirstElement<TTerminbuchAlarm>(R"(<TERMINBUCHUNG>
      <PROGNOSE><DATUM>14.03.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>15.03.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>16.03.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>15.03.23</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>01.01.25</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>kein Datum</DATUM></PROGNOSE>
      <PROGNOSE><SONST/></PROGNOSE>
    </TERMINBUCHUNG>)");

  item->Evaluate(kLimit);
  // A year before today counts like any other day; the zero date reads as
  // the year 2000.
  EXPECT_EQ(AlarmFlags(*item), (std::vector<bool>{true, true, false, true, false, true, true}));

  // Every flag is rewritten; the zero date lies before every limit from
  // 1 January 2000 on.
  item->Evaluate({1, 1, 2000});
  EXPECT_EQ(AlarmFlags(*item), (std::vector<bool>{false, false, false, false, false, true, true}));
}

TEST(AlarmItem, GivesOneUtf8LineWhileAnEntryIsInAlarm) {
  const auto item = LoadFirstElement<TTerminbuchAlarm>(R"(<TERMINBUCHUNG>
      <DESC>Geb&uuml;hr</DESC>
      <PROGNOSE><DATUM>01.03.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>02.03.24</DATUM></PROGNOSE>
    </TERMINBUCHUNG>)");
  ASSERT_EQ(item->Desc, "Geb\xFChr");
  EXPECT_EQ(AlarmText(*item), TStrings{});

  item->Evaluate(kLimit);
  TStrings lines{"davor"};
  item->AddAlarmText(lines);
  EXPECT_EQ(lines, (TStrings{"davor", "Geb\xC3\xBChr"}));

  item->Evaluate({1, 3, 2024});
  EXPECT_EQ(AlarmText(*item), (TStrings{"Geb\xC3\xBChr"}));
  item->Evaluate({29, 2, 2024});
  EXPECT_EQ(AlarmText(*item), TStrings{});
}

TEST(AlarmItem, AnEmptyDescriptionStillGivesItsLine) {
  const auto item = LoadFirstElement<TTerminbuchAlarm>(
      "<TERMINBUCHUNG><PROGNOSE><DATUM>01.03.24</DATUM></PROGNOSE></TERMINBUCHUNG>");
  item->Evaluate(kLimit);
  EXPECT_EQ(AlarmText(*item), (TStrings{""}));
}

TEST(AlarmItem, WithoutEntriesNothingChangesAndTheHeadAloneIsHashed) {
  const auto konto = LoadFirstElement<TKontoAlarm>("<KONTO><DESCMIN/><X/></KONTO>");
  const auto budget = LoadFirstElement<TBudgetAlarm>("<BUDGET><DESC></DESC></BUDGET>");
  const auto booking = LoadFirstElement<TTerminbuchAlarm>("<TERMINBUCHUNG><X/></TERMINBUCHUNG>");
  konto->Evaluate(kLimit);
  budget->Evaluate(kLimit);
  booking->Evaluate(kLimit);

  EXPECT_EQ(konto->PrognoseHigh(), -1);
  EXPECT_EQ(budget->PrognoseHigh(), -1);
  EXPECT_EQ(booking->PrognoseHigh(), -1);

  EXPECT_EQ(konto->Desc, "");
  EXPECT_EQ(AlarmText(*konto), TStrings{});
  EXPECT_EQ(AlarmText(*budget), TStrings{});
  EXPECT_EQ(AlarmText(*booking), TStrings{});
  // printf '00' | sha256sum: the two threshold flags off, both amounts 0.
  EXPECT_EQ(ItemHashHex(*konto),
            "F1534392279BDDBF9D43DDE8701CB5BE14B82F76EC6607BF8D6AD557F60F304E");
  // printf '0' | sha256sum: the income flag off, the payment amount 0.
  EXPECT_EQ(ItemHashHex(*budget),
            "5FECEB66FFC86F38D952786C6D696C79C2DBC239DD4E91B46729D73A27FB57E9");
  EXPECT_EQ(ItemHashHex(*booking), "");
}

}  // namespace
}  // namespace quintrelo
