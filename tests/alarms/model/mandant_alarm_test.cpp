/*
 * Tests for the client alarm, which reads its own settings from a MANDANT element, gathers
 * account, booking and budget items from their list containers, evaluates them all up to a day
 * derived from Tage, and builds its alarm text and fingerprint from them. The cases show that bad
 * setting values fall back to defaults, while an unreadable item stops the load and keeps only the
 * items before it.
 */
#include "alarms/model/mandant_alarm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarms/model/model_test_support.h"
#include "tools/errors/errors.h"
#include "tools/text/hex.h"

namespace quintrelo {
namespace {

using test_support::AlarmFlags;
using test_support::LoadFirstElement;
using test_support::ParseMarkup;

TEST(MandantAlarm, ReadsItsValuesWithDefaults) {
  struct Case {
    std::string children;
    std::int32_t cap;
    std::int32_t tage;
    std::string bez;
    bool details;
  };
  // Settings never throw: a trailing space, a word or a child element gives the default 0 or
  // empty; a leading space is accepted, $10 reads as hexadecimal 16, and DETAILS is on for 1 and 2
  // but off for 0, -1, empty and ja. The entity in BEZ decodes to the single byte 0xFC.
  const Case cases[] = {
      {"<X/>", 0, 0, "", false},
      {"<CAP>3</CAP><TAGE>14</TAGE><BEZ>M&uuml;ller </BEZ><DETAILS>1</DETAILS>", 3, 14,
       "M\xFCller ", true},
      {"<DETAILS>2</DETAILS><CAP>-7</CAP><TAGE>-3</TAGE>", -7, -3, "", true},
      {"<DETAILS>0</DETAILS><CAP> 7</CAP><TAGE>7 </TAGE>", 7, 0, "", false},
      {"<DETAILS>-1</DETAILS><CAP>drei</CAP><TAGE>$10</TAGE>", 0, 16, "", false},
      {"<DETAILS></DETAILS>", 0, 0, "", false},
      {"<DETAILS>ja</DETAILS>", 0, 0, "", false},
      // Child elements make a value missing; the first of a name counts,
      // wherever it stands.
      {"<DETAILS><X>1</X></DETAILS><BEZ><X>B</X></BEZ><CAP><X>1</X></CAP>", 0, 0, "", false},
      {"<KONTEN/><BEZ>erste</BEZ><TAGE>1</TAGE><BEZ>zweite</BEZ><TAGE>2</TAGE>", 0, 1, "erste",
       false},
  };
  for (const Case& c : cases) {
    const auto client = LoadFirstElement<TMandantAlarm>("<MANDANT>" + c.children + "</MANDANT>");
    EXPECT_EQ(client->Cap, c.cap) << c.children;
    EXPECT_EQ(client->Tage, c.tage) << c.children;
    EXPECT_EQ(client->Bez, c.bez) << c.children;
    EXPECT_EQ(client->Details, c.details) << c.children;
    // None of these children yields an item.
    EXPECT_EQ(client->KontoCount() + client->TerminbuchungCount() + client->BudgetCount(), 0);
  }
}

TEST(MandantAlarm, CollectsItemsOfEveryListContainerInDocumentOrder) {
  // Only items inside their own container count: the bare KONTO, the booking inside KONTEN, the X
  // and the lower-case container are skipped, and empty containers add nothing.
  const auto client = LoadFirstElement<TMandantAlarm>(R"(<MANDANT>
      <KONTO><DESCMIN>direkt</DESCMIN></KONTO>
      <KONTEN><KONTO><DESCMIN>K1</DESCMIN></KONTO><TERMINBUCHUNG><DESC>falsch</DESC></TERMINBUCHUNG></KONTEN>
      <BUDGETS><BUDGET><DESC>B1</DESC></BUDGET></BUDGETS>
      <KONTEN/>
      <TERMINBUCHUNGEN></TERMINBUCHUNGEN>
      <KONTEN><X/><KONTO><DESCMIN>K2</DESCMIN></KONTO><KONTO><DESCMIN>K3</DESCMIN></KONTO></KONTEN>
      <TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>T1</DESC></TERMINBUCHUNG></TERMINBUCHUNGEN>
      <BUDGETS><BUDGET><DESC>B2</DESC></BUDGET></BUDGETS>
      <konten><KONTO><DESCMIN>klein</DESCMIN></KONTO></konten>
    </MANDANT>)");

  ASSERT_EQ(client->KontoCount(), 3);
  // High is the last index, so three accounts give 2.
  EXPECT_EQ(client->Konten.High(), 2);
  EXPECT_EQ(client->GetKonto(0).DescMin, "K1");
  EXPECT_EQ(client->GetKonto(1).DescMin, "K2");
  EXPECT_EQ(client->GetKonto(2).DescMin, "K3");
  ASSERT_EQ(client->TerminbuchungCount(), 1);
  EXPECT_EQ(client->GetTerminbuchung(0).Desc, "T1");
  ASSERT_EQ(client->BudgetCount(), 2);
  EXPECT_EQ(client->GetBudget(0).Desc, "B1");
  EXPECT_EQ(client->GetBudget(1).Desc, "B2");

  // After Clear each list reports High -1, its empty value.
  client->Clear();
  EXPECT_EQ(client->Konten.High(), -1);
  EXPECT_EQ(client->Terminbuchungen.High(), -1);
  EXPECT_EQ(client->Budgets.High(), -1);
}

TEST(MandantAlarm, StopsAtAnItemElementItCannotRead) {
  struct Case {
    std::string name;
    std::string badList;
    bool castError;  // else a conversion error
  };
  // Items without child elements, whether empty or holding only text, fail the cast; a bad amount
  // or a date with a trailing space fails the conversion.
  const Case cases[] = {
      {"SelfClosingKonto", "<KONTEN><KONTO/></KONTEN>", true},
      {"EmptyKonto", "<KONTEN><KONTO></KONTO></KONTEN>", true},
      {"TextTerminbuchung", "<TERMINBUCHUNGEN><TERMINBUCHUNG>T</TERMINBUCHUNG></TERMINBUCHUNGEN>",
       true},
      {"EmptyBudget", "<BUDGETS><BUDGET/></BUDGETS>", true},
      {"BadAmount", "<KONTEN><KONTO><ALARMBETRAGMIN>x</ALARMBETRAGMIN></KONTO></KONTEN>", false},
      {"BadDate",
       "<BUDGETS><BUDGET><PROGNOSE><DATUM>01.03.24 </DATUM></PROGNOSE></BUDGET></BUDGETS>", false},
  };
  for (const Case& c : cases) {
    const auto doc = ParseMarkup(
        "<MANDANT><KONTEN><KONTO><DESCMIN>davor</DESCMIN></KONTO></KONTEN>"
        "<BUDGETS><BUDGET><DESC>davor</DESC></BUDGET></BUDGETS>" +
        c.badList +
        "<KONTEN><KONTO><DESCMIN>danach</DESCMIN></KONTO></KONTEN>"
        "<TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>danach</DESC></TERMINBUCHUNG></TERMINBUCHUNGEN>"
        "</MANDANT>");
    TMandantAlarm client;
    // The message is checked as well, so here the error is caught by its type.
    if (c.castError) {
      try {
        client.Load(ContentCast(doc->Items(0)));
        ADD_FAILURE() << c.name << ": no error";
      } catch (const EInvalidCast& e) {
        EXPECT_EQ(e.Message(), "Invalid type cast") << c.name;
      }
    } else {
      EXPECT_THROW(client.Load(ContentCast(doc->Items(0))), EConvertError) << c.name;
    }
    // The items before the bad list stay, the failing item is not added, and nothing after it is
    // read: the later account and booking are missing.
    EXPECT_EQ(client.KontoCount(), 1) << c.name;
    EXPECT_EQ(client.GetKonto(0).DescMin, "davor") << c.name;
    EXPECT_EQ(client.BudgetCount(), 1) << c.name;
    EXPECT_EQ(client.TerminbuchungCount(), 0) << c.name;
  }
}

TEST(MandantAlarm, EvaluatesUpToTodayPlusTage) {
  struct Case {
    std::string tage;
    std::vector<bool> alarms;
  };
  // Today is 15 March: without TAGE or with 0 the limit is today, 14 moves it to the 29th and -3
  // back to the 12th; the limit day itself still fires.
  const Case cases[] = {{"<X/>", {true, true, false, false, false}},
                        {"<TAGE>0</TAGE>", {true, true, false, false, false}},
                        {"<TAGE>14</TAGE>", {true, true, true, true, false}},
                        {"<TAGE>-3</TAGE>", {true, false, false, false, false}}};
  for (const Case& c : cases) {
    const auto client =
        LoadFirstElement<TMandantAlarm>("<MANDANT>" + c.tage +
                                        "<TERMINBUCHUNGEN><TERMINBUCHUNG>"
                                        "<PROGNOSE><DATUM>12.03.24</DATUM></PROGNOSE>"
                                        "<PROGNOSE><DATUM>15.03.24</DATUM></PROGNOSE>"
                                        "<PROGNOSE><DATUM>16.03.24</DATUM></PROGNOSE>"
                                        "<PROGNOSE><DATUM>29.03.24</DATUM></PROGNOSE>"
                                        "<PROGNOSE><DATUM>30.03.24</DATUM></PROGNOSE>"
                                        "</TERMINBUCHUNG></TERMINBUCHUNGEN></MANDANT>");
    // Booking entries carry only a date, so each one up to the limit fires.
    client->Evaluate({15, 3, 2024});
    EXPECT_EQ(AlarmFlags(client->GetTerminbuchung(0)), c.alarms) << c.tage;
  }
}

// One item in alarm of each kind (K2 on 12.03., T1 on 11.03., B1 on 13.03.)
// and one that never is, the kinds in the file in reverse order.
constexpr const char* kItemsInAlarm = R"(<MANDANT>
    <BUDGETS>
      <BUDGET><DESC>Budget 1</DESC><PROGNOSE><DATUM>13.03.24</DATUM></PROGNOSE></BUDGET>
      <BUDGET><DESC>Budget 2</DESC><EINNAHME>1</EINNAHME><ZAHLUNGSBETRAG>1</ZAHLUNGSBETRAG>
        <PROGNOSE><DATUM>01.03.24</DATUM></PROGNOSE></BUDGET>
    </BUDGETS>
    <TERMINBUCHUNGEN>
      <TERMINBUCHUNG><DESC>Termin 1</DESC><PROGNOSE><DATUM>11.03.24</DATUM></PROGNOSE></TERMINBUCHUNG>
    </TERMINBUCHUNGEN>
    <KONTEN>
      <KONTO><DESCMIN>Konto 1</DESCMIN><ALARMMIN>1</ALARMMIN>
        <PROGNOSE><DATUM>01.03.24</DATUM><SALDO>5</SALDO></PROGNOSE></KONTO>
      <KONTO><DESCMIN>Konto 2</DESCMIN><ALARMMIN>1</ALARMMIN>
        <PROGNOSE><DATUM>12.03.24</DATUM><SALDO>-5</SALDO></PROGNOSE></KONTO>
    </KONTEN>
  </MANDANT>)";

TEST(MandantAlarm, ListsItemsInAlarmAccountsFirst) {
  struct Case {
    TDatum today;
    bool details;
    TStrings before;
    TStrings expected;
  };
  // With Details every kind is listed, accounts first, then bookings, then budgets; without it the
  // later kinds add lines only while the list is still empty, so Termin 1 shows on 11 March but
  // not on the 13th, after Konto 2.
  const Case cases[] = {
      {{13, 3, 2024}, true, {}, {"Konto 2", "Termin 1", "Budget 1"}},
      {{13, 3, 2024}, false, {}, {"Konto 2"}},
      // Only the first account is asked: it adds nothing, but a line is there.
      {{13, 3, 2024}, false, {"davor"}, {"davor"}},
      {{11, 3, 2024}, false, {}, {"Termin 1"}},
      {{11, 3, 2024}, true, {"davor"}, {"davor", "Termin 1"}},
      {{10, 3, 2024}, false, {}, {}},
      {{10, 3, 2024}, true, {}, {}},
  };
  for (const Case& c : cases) {
    const auto client = LoadFirstElement<TMandantAlarm>(kItemsInAlarm);
    // Details is set after loading, overriding whatever the markup held.
    client->Details = c.details;
    client->Evaluate(c.today);
    TStrings lines = c.before;
    client->GetAlarmText(lines);
    EXPECT_EQ(lines, c.expected) << "day " << int{c.today.Day} << ", details " << c.details;
  }
}

TEST(MandantAlarm, HashesItsValuesAndItemFingerprints) {
  struct Case {
    std::string children;
    const char* expected;
  };
  // The settings enter as BEZ, DETAILS as -1 or 0, TAGE and CAP; after them come the raw
  // fingerprint bytes of the items, accounts before budgets, whatever the file order.
  const Case cases[] = {
      // printf '000' | sha256sum
      {"<X/>", "2AC9A6746ACA543AF8DFF39894CFE8173AFBA21EB01C6FAE33D52947222855EF"},
      // printf -- '-100' | sha256sum
      {"<DETAILS>1</DETAILS>", "B96B3036632771349308FBBE5D7A3F3F762C9E8F3EEDD5785B13FF322E05FD9D"},
      // printf 'Firma & Co-1-3-7' | sha256sum
      {"<BEZ>Firma &amp; Co</BEZ><DETAILS>1</DETAILS><TAGE>-3</TAGE><CAP>-7</CAP>",
       "DB0D6E589769DAEE1413DC8E21031035BB7BE66F2F8B86426C5599751B871D53"},
      // The account of the worked example in alarm, a booking with the empty
      // fingerprint and a budget hashing "0":
      // { printf 'M\xfcller0143';
      //   echo A563E9342157BEC34EDA400A32F7C37BF885995031B28BFABAEE91AA2843E21A | xxd -r -p;
      //   echo 5FECEB66FFC86F38D952786C6D696C79C2DBC239DD4E91B46729D73A27FB57E9 | xxd -r -p;
      // } | sha256sum
      {"<BEZ>M&uuml;ller</BEZ><TAGE>14</TAGE><CAP>3</CAP>"
       "<BUDGETS><BUDGET><DESC/></BUDGET></BUDGETS>"
       "<TERMINBUCHUNGEN><TERMINBUCHUNG><X/></TERMINBUCHUNG></TERMINBUCHUNGEN>"
       "<KONTEN><KONTO><DESCMIN>Dispo</DESCMIN><ALARMMIN>1</ALARMMIN>"
       "<PROGNOSE><DATUM>05.03.09</DATUM><SALDO>-2,50</SALDO></PROGNOSE></KONTO></KONTEN>",
       "313255DDFDD90357F224CC26F6E5E54D5E61C365DEC58303B3942E2750477EF3"},
  };
  for (const Case& c : cases) {
    const auto client = LoadFirstElement<TMandantAlarm>("<MANDANT>" + c.children + "</MANDANT>");
    // Evaluated on 5 March 2009, the day of the worked account example, so its entry is in alarm.
    client->Evaluate({5, 3, 2009});
    // The client returns its fingerprint instead of filling a string.
    EXPECT_EQ(StrToHex(client->GetHash()), c.expected) << c.children;
  }
}

}  // namespace
}  // namespace quintrelo
