#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarms/model/alarm.h"
#include "alarms/model/alarm_file_fixture.h"
#include "documents/container/container_fixtures.h"
#include "support/temp_dir.h"

// The whole road of the example alarm file that the repository ships: a
// "RUP1.0" container, deciphered, unpacked and parsed into the model, which
// evaluates it and announces it.
namespace quintrelo {
namespace {

class AlarmContainerTest : public test_support::DefaultContainerKeyTest {
 protected:
  const test_support::AlarmDataDir files_;
};

TEST_F(AlarmContainerTest, ExampleFileReachesTheClientPages) {
  const std::string example = std::string(QUINTRELO_TEST_DATA_DIR) + "/../../examples/alarm.rup";
  files_.WriteAlarmFile(test_support::ReadFile(example), 1790000000);

  TAlarm alarm;
  std::vector<std::string> captions;
  std::vector<TStrings> pages;
  alarm.OnChange = [&](TAlarm& sender) {
    for (std::int32_t index = 0; index < sender.MandantCount(); ++index) {
      const TMandantAlarm& client = sender.GetMandant(index);
      captions.push_back(client.Bez + " #" + std::to_string(client.Cap));
      TStrings lines;
      client.GetAlarmText(lines);
      pages.push_back(lines);
    }
  };
  alarm.Refresh({20, 11, 2026});

  EXPECT_EQ(alarm.Version, 1);
  EXPECT_EQ(captions, (std::vector<std::string>{"Familie M\xFCller #1", "Praxis Dr. Schneider #2",
                                                "Verein Gartenfreunde e.V. #3"}));
  // Worked out by hand from examples/alarm.xml: the limits are 4 December,
  // 27 November and 20 December 2026; the second client shows only its
  // first line.
  EXPECT_EQ(pages, (std::vector<TStrings>{{"Girokonto 1234567: Kontostand unter 100,00 EUR",
                                           "Miete an Hausverwaltung Schmidt f\xC3\xA4llig",
                                           "Budget Lebensmittel \xC3\xBC"
                                           "berschritten"},
                                          {"Gesch\xC3\xA4"
                                           "ftskonto: Guthaben \xC3\xBC"
                                           "ber 20000,00 EUR, bitte umbuchen"},
                                          {}}));
  EXPECT_EQ(alarm.GetHash().size(), 32u);
}

}  // namespace
}  // namespace quintrelo
