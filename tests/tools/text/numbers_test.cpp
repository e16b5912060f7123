/*
 * Tests the number parsers: the digit check, integer parsing with its prefix forms and its error
 * text, and float parsing. The Try functions report success with a bool and write the value
 * through a reference. StrToIntDef falls back to a given default, and StrToInt throws
 * EConvertError.
 */
#include "tools/text/numbers.h"

#include <gtest/gtest.h>

#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

TEST(IsDigits, TakesDecimalDigitsAloneAndAtLeastOne) {
  const struct {
    std::string_view text;
    bool digits;
  } cases[] = {
      {"0", true},   {"0123456789", true}, {"", false},   {"-1", false},   {"+1", false},
      {" 1", false}, {"1 ", false},        {"1.0", false}, {"x1", false}, {"\xD9", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsDigits(c.text), c.digits) << c.text;
  }
}

// Leading blanks are skipped but trailing ones are not. The prefixes $, x, X, 0x and 0X mark hex,
// % marks binary and & marks octal. Hex reads as a 32-bit pattern, so $FFFFFFFF gives -1, but
// decimal text beyond the int32 range fails. A run of 255 zeros still parses, while 256 zeros
// fail.
TEST(TryStrToInt, ReadsTheRunTimeLibraryForms) {
  struct Case {
    std::string text;
    bool ok;
    std::int32_t value;
  };
  const Case cases[] = {
      {"7", true, 7},
      {" 7", true, 7},
      {"\t 7", true, 7},
      {"-12", true, -12},
      {"+12", true, 12},
      {"007", true, 7},
      {"$1F", true, 31},
      {"x1f", true, 31},
      {"X10", true, 16},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"%101", true, 5},
      {"&17", true, 15},
      {"$FFFFFFFF", true, -1},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999", false, 0},
      {"$100000000", false, 0},
      {"7 ", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"%2", false, 0},
      {"&8", false, 0},
      {"1.5", false, 0},
      {"abc", false, 0},
      {"+-1", false, 0},
      {std::string(255, '0'), true, 0},
      {std::string(256, '0'), false, 0},
  };
  for (const Case& c : cases) {
    // Preset to a value unlike every expected one, so a success that never writes the value shows
    // up, as in the all-zero case.
    std::int32_t value = 4711;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << "\"" << c.text << "\"";
    if (c.ok) {
      EXPECT_EQ(value, c.value) << "\"" << c.text << "\"";
    } else {
      // For each refused text, the given default must come back unchanged.
      EXPECT_EQ(StrToIntDef(c.text, -99), -99) << "\"" << c.text << "\"";
    }
  }
}

// The message quotes the text verbatim, trailing space included.
TEST(StrToInt, NamesTheTextInItsError) {
  try {
    StrToInt("09 ");
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"09 \" is an invalid integer");
  }
}

// Only a point separates the fraction, so "2,5" fails. nan, inf and hex are refused, and 1e400
// overflows and fails, while 1e-400 underflows to 0 and passes. Blanks may surround the number.
TEST(TryStrToFloat, AcceptsDecimalTextWithPointOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"2", true, 2},      {"2.0", true, 2},    {"-2.5", true, -2.5}, {"+.5", true, 0.5},
      {"5.", true, 5},     {"1e3", true, 1000}, {"1E-2", true, 0.01}, {" \t2\n", true, 2},
      {"1e-400", true, 0}, {"2,5", false, 0},   {"", false, 0},       {".", false, 0},
      {"e3", false, 0},    {"1e", false, 0},    {"1e+", false, 0},    {"1..2", false, 0},
      {"1 2", false, 0},   {"--1", false, 0},   {"1e400", false, 0},  {"nan", false, 0},
      {"inf", false, 0},   {"0x10", false, 0},  {"1.2.3", false, 0},
  };
  for (const Case& c : cases) {
    double value = 4711;
    EXPECT_EQ(TryStrToFloat(c.text, value), c.ok) << "\"" << c.text << "\"";
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << "\"" << c.text << "\"";
    }
  }
}

}  // namespace
}  // namespace quintrelo
