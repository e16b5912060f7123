/*
 * Tests amount and number text conversions. BetragToStr takes the digits after the comma and an
 * amount in hundredths, and StrToBetrag returns hundredths. FloatToStr writes up to 15 significant
 * digits. Both amount functions and FloatToStr keep their form under a German locale.
 */
#include "tools/text/amount.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/german_locale.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

TEST(BetragToStr, WritesCurrencyUnitsWithComma) {
  struct Case {
    double amount;
    const char* expected;
  };
  // 0.4 hundredths still gives "0,00", while amounts nearer zero give an empty text.
  const Case cases[] = {{0, ""},
                        {0.00000005, ""},
                        {-0.00000005, ""},
                        {125, "1,25"},
                        {-125, "-1,25"},
                        {1, "0,01"},
                        {100, "1,00"},
                        {-5, "-0,05"},
                        {50, "0,50"},
                        {0.4, "0,00"},
                        {123456789, "1234567,89"},
                        {250, "2,50"}};
  for (const Case& c : cases) {
    EXPECT_EQ(BetragToStr(2, c.amount), c.expected) << c.amount;
  }
  // The amount stays in hundredths whatever the digit count, so 12345 is 123.45, written "123"
  // with no decimals and "123,450" with three.
  EXPECT_EQ(BetragToStr(0, 12345), "123");
  EXPECT_EQ(BetragToStr(3, 12345), "123,450");
}

TEST(StrToBetrag, ReadsCommaOrPointAsDecimalMark) {
  struct Case {
    const char* text;
    double expected;
  };
  // Surrounding whitespace is dropped, and an empty text or a lone mark reads as 0. Exponents are
  // accepted: "1e3" is 1000 units, or 100000 hundredths.
  const Case cases[] = {{"", 0},        {"12,50", 1250}, {"12.50", 1250},  {"12,5", 1250},
                        {",5", 50},     {"-,5", -50},    {"-.5", -50},     {".", 0},
                        {",", 0},       {"1e3", 100000}, {" 12,5 ", 1250}, {"\t12,5\t", 1250},
                        {"-12", -1200}, {"0", 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(StrToBetrag(c.text), c.expected) << "\"" << c.text << "\"";
  }
}

TEST(StrToBetrag, RefusesWhatIsNoNumberWithTheRewrittenText) {
  struct Case {
    const char* text;
    const char* reported;
  };
  // The message shows the text with its first comma turned into a point, so "1,2,3" is reported as
  // "1.2,3".
  const Case cases[] = {{"1.234,56", "1.234.56"},
                        {"1,234.56", "1.234.56"},
                        {"1,2,3", "1.2,3"},
                        {"abc", "abc"},
                        {" ", " "},
                        {"-", "-"},
                        {"12 50", "12 50"}};
  for (const Case& c : cases) {
    try {
      StrToBetrag(c.text);
      ADD_FAILURE() << "no error for \"" << c.text << "\"";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("\"") + c.reported + "\" is an invalid float");
    }
  }
}

TEST(Amounts, IgnoreTheUsersLocale) {
  const test_support::GermanLocale locale;
  ASSERT_TRUE(locale.Active());
  // The German locale's comma changes neither output nor input, and "1.234,5" is refused rather
  // than read as a grouped thousand.
  EXPECT_EQ(BetragToStr(2, 123456), "1234,56");
  EXPECT_DOUBLE_EQ(StrToBetrag("12.5"), 1250);
  EXPECT_DOUBLE_EQ(StrToBetrag("12,5"), 1250);
  EXPECT_THROW(StrToBetrag("1.234,5"), EConvertError);
}

TEST(FloatToStr, WritesGeneralDecimalForm) {
  struct Case {
    double value;
    const char* expected;
  };
  // The exponent form is used when the integer part runs past 15 characters or a non-zero value is
  // below 0.00001. Negative zero is written as "0".
  const Case cases[] = {{250, "250"},
                        {-250.5, "-250.5"},
                        {0, "0"},
                        {-0.0, "0"},
                        {0.5, "0.5"},
                        {1234.56, "1234.56"},
                        {100000, "100000"},
                        // Products of reading an amount: rounded to 15 digits, they are whole.
                        {28.999999999999996, "29"},
                        {0.30000000000000004, "0.3"},
                        {0.123456789012345678, "0.123456789012346"},
                        {123456789012345, "123456789012345"},
                        {-12345678901234, "-12345678901234"},
                        {0.00001, "0.00001"},
                        {-0.0000123, "-0.0000123"},
                        // Integer part beyond 15 characters, the sign counted.
                        {-123456789012345, "-1.23456789012345E+14"},
                        {1234567890123456, "1.23456789012346E+15"},
                        {999999999999999.9, "1E+15"},
                        {1e300, "1E+300"},
                        // Non-zero and below 0.00001.
                        {0.0000099, "9.9E-6"},
                        {-1.5e-6, "-1.5E-6"},
                        {5e-324, "4.94065645841247E-324"},
                        {std::numeric_limits<double>::infinity(), "Inf"},
                        {-std::numeric_limits<double>::infinity(), "-Inf"},
                        {std::numeric_limits<double>::quiet_NaN(), "Nan"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToStr(c.value), c.expected) << c.expected;
  }
}

TEST(FloatToStr, IgnoresTheUsersLocale) {
  const test_support::GermanLocale locale;
  ASSERT_TRUE(locale.Active());
  // The output keeps the point and has no digit grouping under the German locale.
  EXPECT_EQ(FloatToStr(-1234567.25), "-1234567.25");
}

}  // namespace
}  // namespace quintrelo
