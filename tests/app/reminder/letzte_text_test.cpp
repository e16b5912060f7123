/*
 * Checks the text form of Letzte in the settings file. LetzteToText writes a comma decimal cut
 * after fifteen digits counted from the first digit before the comma, dropping trailing zeros and
 * the comma when nothing follows. TryTextToLetzte reads that form back and leaves its output
 * untouched on failure. One test repeats both under a German locale to show the form does not
 * follow the process locale.
 */
#include "app/reminder/letzte_text.h"

#include <gtest/gtest.h>

#include "support/german_locale.h"

namespace quintrelo {
namespace {

// Expected texts worked out by hand from the exact decimal expansion of each
// double (Python's decimal.Decimal(value) gives it).
TEST(LetzteToText, CutsAfterFifteenDigitsAndDropsTrailingZeros) {
  struct Case {
    double value;
    std::string text;
  };
  // Below one the leading zero counts, so 1/3 keeps fourteen threes and 1e-20 gives 0; 46174
  // leaves ten fraction digits, and 1e20 prints in full because its digits past fifteen are exact
  // zeros.
  const Case cases[] = {
      {2.5, "2,5"},
      {2.0, "2"},
      {0.0, "0"},
      {-1.25, "-1,25"},
      {0.1, "0,1"},
      {1.0 / 3, "0,33333333333333"},
      // 46174.416666666664241347... (1 June 2026, 10:00): ten fraction
      // digits, cut rather than rounded up.
      {46174.0 + 10.0 / 24, "46174,4166666666"},
      // 46174.999988425923220347...: cutting keeps the day.
      {46174.0 + 86399.0 / 86400, "46174,9999884259"},
      {46174.75, "46174,75"},
      {1e-20, "0"},
      {123456789012345.6, "123456789012345"},
      {1e20, "100000000000000000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LetzteToText(c.value), c.text) << c.value;
  }
}

TEST(LetzteText, KeepsItsFormUnderTheUsersLocale) {
  const test_support::GermanLocale locale;
  ASSERT_TRUE(locale.Active());
  EXPECT_EQ(LetzteToText(46174.75), "46174,75");
  EXPECT_EQ(LetzteToText(46174.0 + 10.0 / 24), "46174,4166666666");
  double value = 0;
  ASSERT_TRUE(TryTextToLetzte("46174,75", value));
  EXPECT_DOUBLE_EQ(value, 46174.75);
  EXPECT_FALSE(TryTextToLetzte("46174.75", value));
}

TEST(TryTextToLetzte, ReadsCommaDecimalsAndRejectsPoints) {
  struct Case {
    std::string text;
    bool ok;
    double value;
  };
  // A sign, a bare leading comma and an exponent are accepted; any point, a second comma, trailing
  // text, empty input or an out-of-range exponent fails.
  const Case cases[] = {
      {"2,5", true, 2.5},     {"2", true, 2},
      {"-1,25", true, -1.25}, {"+46174,75", true, 46174.75},
      {",5", true, 0.5},      {"1,5E2", true, 150},
      {"2,5e-1", true, 0.25}, {"46174,4166666666", true, 46174.4166666666},
      {"2.5", false, 0},      {"2,5.", false, 0},
      {"1.000,5", false, 0},  {"2,5,1", false, 0},
      {"", false, 0},         {",", false, 0},
      {"abc", false, 0},      {"2,5x", false, 0},
      {"1e400", false, 0},
  };
  for (const Case& c : cases) {
    // -7 marks the value a failed parse must leave as it was.
    double value = -7;
    EXPECT_EQ(TryTextToLetzte(c.text, value), c.ok) << c.text;
    EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -7) << c.text;
  }
}

}  // namespace
}  // namespace quintrelo
