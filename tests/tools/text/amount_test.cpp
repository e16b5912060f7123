#include "tools/text/amount.h"

#include <gtest/gtest.h>

#include "support/german_locale.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

TEST(BetragToStr, WritesCurrencyUnitsWithComma) {
  struct Case {
    double amount;
    const char* expected;
  };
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
  EXPECT_EQ(BetragToStr(0, 12345), "123");
  EXPECT_EQ(BetragToStr(3, 12345), "123,450");
}

TEST(StrToBetrag, ReadsCommaOrPointAsDecimalMark) {
  struct Case {
    const char* text;
    double expected;
  };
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
  EXPECT_EQ(BetragToStr(2, 123456), "1234,56");
  EXPECT_DOUBLE_EQ(StrToBetrag("12.5"), 1250);
  EXPECT_DOUBLE_EQ(StrToBetrag("12,5"), 1250);
  EXPECT_THROW(StrToBetrag("1.234,5"), EConvertError);
}

}  // namespace
}  // namespace quintrelo
