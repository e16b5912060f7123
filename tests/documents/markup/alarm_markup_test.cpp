/*
 * Loads a markup text shaped like an alarm file and walks the resulting tree the way the alarm
 * model does: by child index, by typed reads of named children, and by a dotted path that carries
 * an index. Entities in values come back decoded, and empty elements come back as value nodes
 * rather than containers.
 */
#include <gtest/gtest.h>

#include <string>

#include "documents/markup/markup_test_support.h"
#include "documents/markup/xml_doc.h"

namespace quintrelo {
namespace {

// The shape the banking application writes: six levels down to the values
// of a forecast entry.
constexpr const char* kAlarmMarkup = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<!-- Alarmdaten -->
<ALARM>
  <VERSION>17</VERSION>
  <MANDANT>
    <CAP>3</CAP>
    <TAGE>14</TAGE>
    <BEZ>M&uuml;ller &amp; S&ouml;hne</BEZ>
    <DETAILS>1</DETAILS>
    <KONTEN>
      <KONTO>
        <DESCMIN>Girokonto unter Limit</DESCMIN>
        <ALARMMIN>1</ALARMMIN>
        <ALARMBETRAGMIN>-500,00</ALARMBETRAGMIN>
        <PROGNOSE><DATUM>01.03.24</DATUM><SALDO>-512.40</SALDO></PROGNOSE>
        <PROGNOSE><DATUM>15.03.24</DATUM><SALDO>88.00</SALDO></PROGNOSE>
      </KONTO>
    </KONTEN>
    <TERMINBUCHUNGEN/>
    <BUDGETS></BUDGETS>
  </MANDANT>
</ALARM>
)";

TEST(AlarmMarkup, ParsesIntoTheTreeTheAlarmModelWalks) {
  TXMLDoc doc;
  std::string errMsg;
  ASSERT_TRUE(doc.LoadFromString(kAlarmMarkup, errMsg)) << errMsg;

  ASSERT_EQ(doc.Count(), 1);
  const auto* alarm = dynamic_cast<const TXMLContent*>(&doc.Items(0));
  ASSERT_NE(alarm, nullptr);
  EXPECT_EQ(alarm->Name, "ALARM");
  EXPECT_EQ(alarm->ReadInteger("VERSION"), 17);

  // Items(1) is MANDANT because VERSION is Items(0); the prolog and the comment before ALARM give
  // no nodes, as Count() of 1 shows.
  const auto* mandant = dynamic_cast<const TXMLContent*>(&alarm->Items(1));
  ASSERT_NE(mandant, nullptr);
  const TXMLContent& client = mandant->AsContent();
  EXPECT_EQ(client.Name, "MANDANT");
  EXPECT_EQ(client.ReadInteger("CAP"), 3);
  EXPECT_EQ(client.ReadInteger("TAGE"), 14);
  EXPECT_TRUE(client.ReadBool("DETAILS"));
  std::string bez;
  client.ReadString("BEZ", bez);
  // The entities come back as single bytes, matching the ISO-8859-1 encoding that the prolog
  // names.
  EXPECT_EQ(bez, "M\xFCller & S\xF6hne");

  // Items(4) is KONTEN, after CAP, TAGE, BEZ and DETAILS.
  EXPECT_EQ(DescribeChildren(dynamic_cast<const TXMLContent&>(client.Items(4))),
            "KONTO{DESCMIN=\"Girokonto unter Limit\" ALARMMIN=\"1\" "
            "ALARMBETRAGMIN=\"-500,00\" "
            "PROGNOSE{DATUM=\"01.03.24\" SALDO=\"-512.40\"} "
            "PROGNOSE{DATUM=\"15.03.24\" SALDO=\"88.00\"}}");
  // TERMINBUCHUNGEN, written self-closing, and BUDGETS, written as an empty pair, both become
  // value nodes.
  EXPECT_NE(dynamic_cast<const TXMLValue*>(&client.Items(5)), nullptr);
  EXPECT_NE(dynamic_cast<const TXMLValue*>(&client.Items(6)), nullptr);

  TDatum second;
  // PROGNOSE[1] picks the second of the two forecast entries, the one dated 15.03.24.
  doc.ReadDate("ALARM.MANDANT.KONTEN.KONTO.PROGNOSE[1].DATUM", second);
  EXPECT_EQ(second, (TDatum{15, 3, 24}));
}

}  // namespace
}  // namespace quintrelo
