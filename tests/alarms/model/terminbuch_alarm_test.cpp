/*
 * Tests TTerminbuchAlarm: evaluating a booking at a day sets one flag per PROGNOSE entry, and the
 * item hash takes in the description, the dates and those flags. A booking with neither
 * description nor entries hashes to an empty string. Loading stops with EConvertError at the first
 * date that does not convert, after the description has already been read.
 */
#include "alarms/model/terminbuch_alarm.h"

#include <gtest/gtest.h>

#include <vector>

#include "alarms/model/model_test_support.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::AlarmFlags;
using test_support::ItemHashHex;
using test_support::LoadFirstElement;
using test_support::ParseMarkup;

TEST(TerminbuchAlarm, HashesDescriptionDatesAndFlags) {
  const auto booking = LoadFirstElement<TTerminbuchAlarm>(R"(<TERMINBUCHUNG>
      <DESC>Geb&uuml;hr</DESC>
      <PROGNOSE><DATUM>01.03.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>31.02.09</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>32.01.24</DATUM></PROGNOSE>
      <PROGNOSE><DATUM>16.03.24</DATUM></PROGNOSE>
    </TERMINBUCHUNG>)");
  // Evaluated at 15 March 2024, only 16.03.24 lies after the day and stays out of alarm. The
  // impossible dates 31.02.09 and 32.01.24 still raise their flags.
  booking->Evaluate({15, 3, 2024});
  ASSERT_EQ(AlarmFlags(*booking), (std::vector<bool>{true, true, true, false}));
  // The description's raw byte 0xFC; the zero date puts nothing in.
  // printf 'Geb\xfchr01.03.24-131.02.09-1-116.03.240' | sha256sum
  EXPECT_EQ(ItemHashHex(*booking),
            "A514C6E95F4CBB01DD01A357FEDB5599A41A71FC69636D71D41CF574E501A38C");
}

TEST(TerminbuchAlarm, HashIsEmptyOnlyWithoutDescriptionAndEntries) {
  // An empty description and an unknown element X add nothing, so the hash stays empty. A single
  // PROGNOSE without a DATUM is enough to make it non-empty.
  EXPECT_EQ(ItemHashHex(*LoadFirstElement<TTerminbuchAlarm>(
                "<TERMINBUCHUNG><DESC></DESC><X>1</X></TERMINBUCHUNG>")),
            "");
  // printf '0' | sha256sum: one entry of the zero date, not in alarm.
  EXPECT_EQ(ItemHashHex(*LoadFirstElement<TTerminbuchAlarm>(
                "<TERMINBUCHUNG><PROGNOSE><X/></PROGNOSE></TERMINBUCHUNG>")),
            "5FECEB66FFC86F38D952786C6D696C79C2DBC239DD4E91B46729D73A27FB57E9");
}

TEST(TerminbuchAlarm, DateThatDoesNotConvertStopsTheLoad) {
  // The trailing blank in "01.04.24 " makes the second date fail to convert. The third entry is
  // then never reached.
  const auto doc = ParseMarkup(
      "<TERMINBUCHUNG><DESC>Miete</DESC>"
      "<PROGNOSE><DATUM>01.03.24</DATUM></PROGNOSE>"
      "<PROGNOSE><DATUM>01.04.24 </DATUM></PROGNOSE>"
      "<PROGNOSE><DATUM>01.05.24</DATUM></PROGNOSE></TERMINBUCHUNG>");
  TTerminbuchAlarm booking;
  EXPECT_THROW(booking.Load(ContentCast(doc->Items(0))), EConvertError);
  // The description read before the failing entry remains in place, and PrognoseHigh() reads 0
  // after the throw.
  EXPECT_EQ(booking.Desc, "Miete");
  EXPECT_EQ(booking.PrognoseHigh(), 0);
}

}  // namespace
}  // namespace quintrelo
