/*
 * Tests for the account alarm, which checks forecast balances against a lower and an upper
 * threshold, each switched on separately and each with its own description. They cover reading a
 * KONTO element, the threshold rules, which description wins when several entries fire, the
 * fingerprint before and after evaluation, and how far a load gets before a conversion error.
 */
#include "alarms/model/konto_alarm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "alarms/model/model_test_support.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::AlarmFlags;
using test_support::AlarmText;
using test_support::ItemHashHex;
using test_support::LoadFirstElement;
using test_support::ParseMarkup;

// Entries dated later than this day are never flagged.
constexpr TDatum kLimit{15, 3, 2024};

TEST(KontoAlarm, LoadsItsValuesAndEntries) {
  const auto konto = LoadFirstElement<TKontoAlarm>(R"(<KONTO>
      <DESCMIN> Dispo &amp; mehr </DESCMIN>
      <DESCMAX><B>x</B></DESCMAX>
      <DESC>nicht gelesen</DESC>
      <ALARMMIN>2</ALARMMIN>
      <ALARMMIN>0</ALARMMIN>
      <ALARMMAX>ja</ALARMMAX>
      <ALARMBETRAGMIN>-100,50</ALARMBETRAGMIN>
      <ALARMBETRAGMAX>2500.75</ALARMBETRAGMAX>
      <PROGNOSE><SALDO>12,5</SALDO><DATUM>05.03.09</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>06.03.09</DATUM><SUMME>5</SUMME></PROGNOSE>
    </KONTO>)");

  // Entities are decoded and the surrounding spaces kept; DESCMAX with a child element reads as
  // empty, and DESC is not taken from the markup.
  EXPECT_EQ(konto->DescMin, " Dispo & mehr ");
  EXPECT_EQ(konto->DescMax, "");
  EXPECT_EQ(konto->Desc, "");
  // Only the first ALARMMIN counts, and 2 switches it on; the text ja leaves ALARMMAX off.
  EXPECT_TRUE(konto->AlarmMin);
  EXPECT_FALSE(konto->AlarmMax);
  // Amounts accept a decimal comma or a dot and are held in hundredths.
  EXPECT_EQ(konto->AlarmBetragMin, -10050);
  EXPECT_EQ(konto->AlarmBetragMax, 250075);
  ASSERT_EQ(konto->PrognoseHigh(), 1);
  // The children of an entry may come in any order; a missing SALDO reads as 0.
  EXPECT_EQ(konto->Prognosen[0].Datum, (TDatum{5, 3, 9}));
  EXPECT_EQ(konto->Prognosen[0].Saldo, 1250);
  EXPECT_EQ(konto->Prognosen[1].Datum, (TDatum{6, 3, 9}));
  EXPECT_EQ(konto->Prognosen[1].Saldo, 0);
}

// One threshold case: the markup between the descriptions and the single entry, the balance on 1
// March 2024, and the expected flag and description; name becomes the test's name.
struct ThresholdCase {
  std::string name;
  std::string thresholds;  // the KONTO's values besides the descriptions
  std::string saldo;
  bool alarm;
  std::string desc;
};

class KontoThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(KontoThresholds, JudgeTheBalance) {
  const ThresholdCase& c = GetParam();
  const auto konto = LoadFirstElement<TKontoAlarm>(
      "<KONTO><DESCMIN>unten</DESCMIN><DESCMAX>oben</DESCMAX>" + c.thresholds +
      "<PROGNOSE><DATUM>01.03.24</DATUM><SALDO>" + c.saldo + "</SALDO></PROGNOSE></KONTO>");
  // Evaluation sets the entry's flag and the item's Desc from the threshold that fired.
  konto->Evaluate(kLimit);
  EXPECT_EQ(konto->Prognosen[0].Alarm, c.alarm);
  EXPECT_EQ(konto->Desc, c.desc);
}

constexpr const char* kBoth =
    "<ALARMMIN>1</ALARMMIN><ALARMMAX>1</ALARMMAX>"
    "<ALARMBETRAGMIN>-100</ALARMBETRAGMIN><ALARMBETRAGMAX>100</ALARMBETRAGMAX>";
constexpr const char* kNone =
    "<ALARMMIN>0</ALARMMIN><ALARMMAX>0</ALARMMAX>"
    "<ALARMBETRAGMIN>-100</ALARMBETRAGMIN><ALARMBETRAGMAX>100</ALARMBETRAGMAX>";
constexpr const char* kCrossed =
    "<ALARMMIN>1</ALARMMIN><ALARMMAX>1</ALARMMAX>"
    "<ALARMBETRAGMIN>500</ALARMBETRAGMIN><ALARMBETRAGMAX>100</ALARMBETRAGMAX>";
constexpr const char* kMinWithoutAmount = "<ALARMMIN>1</ALARMMIN>";

// Reaching a threshold fires, with no tolerance for fractions; with crossed thresholds the balance
// 300 meets both and the lower description wins; a threshold without its ALARMBETRAG compares
// against 0; ALARMMIN values 1 and 2 switch it on, while 0 and -1 leave it off.
INSTANTIATE_TEST_SUITE_P(
    Cases, KontoThresholds,
    ::testing::Values(ThresholdCase{"LowerReached", kBoth, "-100", true, "unten"},
                      ThresholdCase{"LowerPassed", kBoth, "-250", true, "unten"},
                      ThresholdCase{"NoToleranceBelow", kBoth, "-99,999999", false, ""},
                      ThresholdCase{"UpperReached", kBoth, "100", true, "oben"},
                      ThresholdCase{"UpperPassed", kBoth, "1000000", true, "oben"},
                      ThresholdCase{"NoToleranceAbove", kBoth, "99,999999", false, ""},
                      ThresholdCase{"BothOffLow", kNone, "-1000000", false, ""},
                      ThresholdCase{"BothOffHigh", kNone, "1000000", false, ""},
                      ThresholdCase{"CrossedTakesLower", kCrossed, "300", true, "unten"},
                      ThresholdCase{"MissingAmountIsZero", kMinWithoutAmount, "0", true, "unten"},
                      ThresholdCase{"BelowZero", kMinWithoutAmount, "-0,01", true, "unten"},
                      ThresholdCase{"AboveZero", kMinWithoutAmount, "0,01", false, ""},
                      ThresholdCase{"MinusOneIsOff", "<ALARMMIN>-1</ALARMMIN>", "-5000", false, ""},
                      ThresholdCase{"TwoIsOn", "<ALARMMIN>2</ALARMMIN>", "-5000", true, "unten"}),
    [](const auto& info) { return info.param.name; });

// Both thresholds on; the balances fall on 1, 2, 3 ... March 2024.
std::unique_ptr<TKontoAlarm> KontoWithBalances(const std::vector<std::string>& saldos) {
  // Days are written as 0 followed by the number, so only up to nine balances give valid dates.
  std::string markup = std::string("<KONTO><DESCMIN>unten</DESCMIN><DESCMAX>oben</DESCMAX>") + kBoth;
  for (std::size_t day = 1; day <= saldos.size(); ++day) {
    markup += "<PROGNOSE><DATUM>0" + std::to_string(day) + ".03.24</DATUM><SALDO>" +
              saldos[day - 1] + "</SALDO></PROGNOSE>";
  }
  return LoadFirstElement<TKontoAlarm>(markup + "</KONTO>");
}

TEST(KontoAlarm, TakesTheDescriptionOfTheLastFiringEntry) {
  const auto konto = KontoWithBalances({"-200", "200", "0"});

  // -200 meets the lower threshold and 200 the upper one; 0 meets neither, so the upper one fired
  // last.
  konto->Evaluate(kLimit);
  EXPECT_EQ(AlarmFlags(*konto), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(konto->Desc, "oben");
  EXPECT_EQ(AlarmText(*konto), (TStrings{"oben"}));

  // With the limit on 1 March only the first entry counts.
  konto->Evaluate({1, 3, 2024});
  EXPECT_EQ(konto->Desc, "unten");
  // Nothing fires: the description stays, but no line is given.
  konto->Evaluate({29, 2, 2024});
  EXPECT_EQ(konto->Desc, "unten");
  EXPECT_EQ(AlarmText(*konto), TStrings{});

  // The order decides, not which threshold fired at all.
  const auto reversed = KontoWithBalances({"200", "-200", "0"});
  // Here the lower threshold fires last, on 2 March.
  reversed->Evaluate(kLimit);
  EXPECT_EQ(reversed->Desc, "unten");
  EXPECT_EQ(AlarmText(*reversed), (TStrings{"unten"}));
}

TEST(KontoAlarm, HashesTheWorkedExample) {
  const auto konto = LoadFirstElement<TKontoAlarm>(
      "<KONTO><DESCMIN>Dispo</DESCMIN><ALARMMIN>1</ALARMMIN>"
      "<PROGNOSE><DATUM>05.03.09</DATUM><SALDO>-2,50</SALDO></PROGNOSE></KONTO>");
  // Evaluated on the entry's own day, so -2,50 lies below the lower amount, which defaults to 0,
  // and fires.
  konto->Evaluate({5, 3, 2009});
  // printf 'Dispo-1005.03.09-250-1' | sha256sum
  EXPECT_EQ(ItemHashHex(*konto),
            "A563E9342157BEC34EDA400A32F7C37BF885995031B28BFABAEE91AA2843E21A");
}

TEST(KontoAlarm, HashesRawDescriptionsAmountsAndFlags) {
  const auto konto = LoadFirstElement<TKontoAlarm>(R"(<KONTO>
      <DESCMIN>Girokonto unter 0</DESCMIN>
      <DESCMAX>Girokonto &uuml;ber 5000</DESCMAX>
      <ALARMMIN>1</ALARMMIN>
      <ALARMMAX>1</ALARMMAX>
      <ALARMBETRAGMIN>-0,5</ALARMBETRAGMIN>
      <ALARMBETRAGMAX>5000</ALARMBETRAGMAX>
      <PROGNOSE><DATUM>01.03.24</DATUM><SALDO>-12,50</SALDO></PROGNOSE>
      <PROGNOSE><DATUM>15.03.24</DATUM><SALDO>0,29</SALDO></PROGNOSE>
      <PROGNOSE><DATUM>20.03.24</DATUM><SALDO>6000.5</SALDO></PROGNOSE>
    </KONTO>)");
  // 0,29 is held as 28.999999999999996 hundredths and hashed as 29.
  // { printf 'Girokonto unter 0Girokonto \xfcber 5000-1-1-0,505000,00';
  //   printf '01.03.24-1250015.03.2429020.03.246000500'; } | sha256sum
  EXPECT_EQ(ItemHashHex(*konto),
            "3C088BECF6A570A4D4741A44EBC1AFE33E9AEE1402729037428C599C3E1999B7");

  // After evaluation the first entry's flag turns to -1; the 6000.5 entry passes the upper
  // threshold but lies after kLimit, so its flag stays 0.
  konto->Evaluate(kLimit);
  // { printf 'Girokonto unter 0Girokonto \xfcber 5000-1-1-0,505000,00';
  //   printf '01.03.24-1250-115.03.2429020.03.246000500'; } | sha256sum
  EXPECT_EQ(ItemHashHex(*konto),
            "743B318D92BEDF94378C77C314FC4CB2D24EC66A5B3A073867B95A7383F9884B");
}

TEST(KontoAlarm, ConversionErrorsKeepWhatWasReadBefore) {
  struct Case {
    std::string markup;
    std::int32_t entries;
    TBetrag alarmBetragMin;
  };
  // The first case fails at the third balance, the second at a date with a trailing space, and the
  // third at a thousands separator before any entry is read; each keeps the entries read before it
  // and the lower amount 700.
  const Case cases[] = {
      {"<KONTO><ALARMBETRAGMIN>7</ALARMBETRAGMIN>"
       "<PROGNOSE><DATUM>01.03.24</DATUM><SALDO>1</SALDO></PROGNOSE>"
       "<PROGNOSE><DATUM>02.03.24</DATUM><SALDO>2</SALDO></PROGNOSE>"
       "<PROGNOSE><DATUM>03.03.24</DATUM><SALDO>drei</SALDO></PROGNOSE>"
       "<PROGNOSE><DATUM>04.03.24</DATUM><SALDO>4</SALDO></PROGNOSE></KONTO>",
       2, 700},
      {"<KONTO><ALARMBETRAGMIN>7</ALARMBETRAGMIN>"
       "<PROGNOSE><DATUM>01.03.24</DATUM><SALDO>1</SALDO></PROGNOSE>"
       "<PROGNOSE><DATUM>02.03.24 </DATUM><SALDO>2</SALDO></PROGNOSE></KONTO>",
       1, 700},
      {"<KONTO><ALARMBETRAGMIN>7</ALARMBETRAGMIN><ALARMBETRAGMAX>1.234,5</ALARMBETRAGMAX>"
       "<PROGNOSE><DATUM>01.03.24</DATUM><SALDO>1</SALDO></PROGNOSE></KONTO>",
       0, 700},
  };
  for (const Case& c : cases) {
    const auto doc = ParseMarkup(c.markup);
    TKontoAlarm konto;
    EXPECT_THROW(konto.Load(ContentCast(doc->Items(0))), EConvertError) << c.markup;
    // PrognoseHigh plus one gives the number of entries kept.
    EXPECT_EQ(konto.PrognoseHigh() + 1, c.entries) << c.markup;
    EXPECT_EQ(konto.AlarmBetragMin, c.alarmBetragMin) << c.markup;
  }
}

}  // namespace
}  // namespace quintrelo
