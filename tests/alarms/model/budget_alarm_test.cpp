/*
 * Tests for the budget alarm: loading a BUDGET element with its amount and forecast entries,
 * judging each entry's sum against the payment amount up to a date limit, fingerprinting the
 * result, and stopping a load at a sum that cannot be converted. Each test builds the item from
 * inline markup through the shared loader and then reads its fields, its flags or its hexadecimal
 * hash.
 */
#include "alarms/model/budget_alarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarms/model/model_test_support.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::AlarmFlags;
using test_support::ItemHashHex;
using test_support::LoadFirstElement;
using test_support::ParseMarkup;

// Entries dated after this day never fire, as the fourth entry, dated the 16th, shows below.
constexpr TDatum kLimit{15, 3, 2024};

TEST(BudgetAlarm, LoadsItsValuesAndEntries) {
  const auto budget = LoadFirstElement<TBudgetAlarm>(R"(<BUDGET>
      <DESC>Urlaub</DESC>
      <EINNAHME>1</EINNAHME>
      <ZAHLUNGSBETRAG>250,25</ZAHLUNGSBETRAG>
      <PROGNOSE><DATUM>10.03.24</DATUM><SUMME>-3</SUMME><SALDO>9</SALDO></PROGNOSE>
      <PROGNOSE><DATUM>11.03.24</DATUM><SALDO>9</SALDO></PROGNOSE>
    </BUDGET>)");
  EXPECT_EQ(budget->Desc, "Urlaub");
  EXPECT_TRUE(budget->Einnahme);
  // Amounts are held in hundredths and take a decimal comma, so 250,25 becomes 25025 and the sum
  // -3 becomes -300.
  EXPECT_EQ(budget->Zahlungsbetrag, 25025);
  // PrognoseHigh is the last index, not the count; the second entry has no SUMME and reads as 0.
  ASSERT_EQ(budget->PrognoseHigh(), 1);
  // The two-digit year stays 24 and is not widened.
  EXPECT_EQ(budget->Prognosen[0].Datum, (TDatum{10, 3, 24}));
  EXPECT_EQ(budget->Prognosen[0].Summe, -300);
  EXPECT_EQ(budget->Prognosen[1].Summe, 0);
}

TEST(BudgetAlarm, JudgesTheSumAgainstThePaymentAmount) {
  struct Case {
    const char* einnahme;
    bool equal;
    bool above;
    bool below;
  };
  // Equality fires for both kinds; above only for income, below only for
  // expense. The sums differ from the amount by less than a hundredth.
  const Case cases[] = {{"1", true, true, false}, {"0", true, false, true}};
  for (const Case& c : cases) {
    const auto budget = LoadFirstElement<TBudgetAlarm>(
        std::string("<BUDGET><EINNAHME>") + c.einnahme +
        "</EINNAHME><ZAHLUNGSBETRAG>-100</ZAHLUNGSBETRAG>"
        "<PROGNOSE><DATUM>01.03.24</DATUM><SUMME>-100</SUMME></PROGNOSE>"
        "<PROGNOSE><DATUM>02.03.24</DATUM><SUMME>-99,9999</SUMME></PROGNOSE>"
        "<PROGNOSE><DATUM>03.03.24</DATUM><SUMME>-100,0001</SUMME></PROGNOSE>"
        "<PROGNOSE><DATUM>16.03.24</DATUM><SUMME>-100</SUMME></PROGNOSE></BUDGET>");
    budget->Evaluate(kLimit);
    EXPECT_EQ(AlarmFlags(*budget), (std::vector<bool>{c.equal, c.above, c.below, false}))
        << "EINNAHME " << c.einnahme;
  }
}

TEST(BudgetAlarm, HashesDescriptionFlagAmountsAndFlags) {
  const auto budget = LoadFirstElement<TBudgetAlarm>(R"(<BUDGET>
      <DESC>Urlaub</DESC>
      <EINNAHME>0</EINNAHME>
      <ZAHLUNGSBETRAG>250,25</ZAHLUNGSBETRAG>
      <PROGNOSE><DATUM>10.03.24</DATUM><SUMME>250,25</SUMME></PROGNOSE>
      <PROGNOSE><DATUM>11.03.24</DATUM><SUMME>300</SUMME></PROGNOSE>
      <PROGNOSE><DATUM>12.03.24</DATUM><SUMME>-0,5</SUMME></PROGNOSE>
    </BUDGET>)");
  // Each entry adds its date, its sum in hundredths and its flag as -1 or 0, while the amount
  // enters as its written text 250,25. With no income the equal sum and the lower sum fire, but
  // 300 does not.
  budget->Evaluate(kLimit);
  // printf 'Urlaub0250,2510.03.2425025-111.03.2430000012.03.24-50-1' | sha256sum
  EXPECT_EQ(ItemHashHex(*budget),
            "9E3D1EA6F063BC09E73DF01C9DA251A68FF343501CAD431F8FA0F2B81893292F");
}

TEST(BudgetAlarm, SumThatIsNoNumberStopsTheLoad) {
  const auto doc = ParseMarkup(
      "<BUDGET><ZAHLUNGSBETRAG>5</ZAHLUNGSBETRAG>"
      "<PROGNOSE><DATUM>01.03.24</DATUM><SUMME>1</SUMME></PROGNOSE>"
      "<PROGNOSE><DATUM>02.03.24</DATUM><SUMME>1 000</SUMME></PROGNOSE></BUDGET>");
  TBudgetAlarm budget;
  // The second sum holds a space and throws; the amount and the first entry stay loaded, and the
  // failing entry is not kept.
  EXPECT_THROW(budget.Load(ContentCast(doc->Items(0))), EConvertError);
  EXPECT_EQ(budget.Zahlungsbetrag, 500);
  EXPECT_EQ(budget.PrognoseHigh(), 0);
}

}  // namespace
}  // namespace quintrelo
