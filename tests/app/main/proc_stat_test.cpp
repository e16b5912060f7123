/*
 * Tests StartTimeFromStat, which finds field 22 of a stat line by counting from the last ")",
 * since the command name may contain blanks and parentheses. It accepts the full unsigned 64-bit
 * range and refuses overflow, signs, non-digits, short lines, lines without a parenthesis, and
 * empty lines. ReadStartTime reads a process directory's stat file and returns nothing when that
 * file is absent.
 */
#include "app/main/proc_stat.h"

#include <gtest/gtest.h>

#include <optional>

namespace quintrelo {
namespace {

// The fields of a stat line after the command name, with the start time as
// field 22 and the fields that follow it.
std::string FieldsAfterName(const std::string& startTime) {
  // After the ")" the state "S" is field 3, so 18 more fields bring the inserted value to field
  // 22.
  return " S 1 812 812 0 -1 4194560 2981 0 0 0 12 3 0 0 20 0 3 0 " + startTime +
         " 891609088 17920 18446744073709551615 1 1 0 0 0 0 0 4096 0 0 0 17 2 0 0";
}

TEST(StartTimeFromStat, ReadsField22CountingFromTheLastParenthesis) {
  const struct {
    std::string name;
    std::string line;
    std::optional<std::uint64_t> expected;
  } cases[] = {
      {"Plain", "812 (alarmfunktion)" + FieldsAfterName("4711"), 4711},
      {"BlanksInName", "77 (tray helper x)" + FieldsAfterName("123456789"), 123456789},
      {"ParenthesesInName", "77 (a) S 1 2 3) 9 (x))" + FieldsAfterName("99"), 99},
      {"Largest", "5 (a)" + FieldsAfterName("18446744073709551615"), 18446744073709551615u},
      {"TooLarge", "5 (a)" + FieldsAfterName("18446744073709551616"), std::nullopt},
      {"NotANumber", "5 (a)" + FieldsAfterName("12x"), std::nullopt},
      {"Negative", "5 (a)" + FieldsAfterName("-12"), std::nullopt},
      {"CutShort", "5 (a) S 1 812 812 0 -1", std::nullopt},
      {"NoParenthesis", "5 a" + FieldsAfterName("99"), std::nullopt},
      {"Empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartTimeFromStat(c.line), c.expected) << c.name;
  }
}

TEST(ReadStartTime, NothingForAProcessThatHasGone) {
  EXPECT_EQ(ReadStartTime("/nonexistent-proc/1"), std::nullopt);
  EXPECT_NE(ReadStartTime("/proc/self"), std::nullopt);
}

}  // namespace
}  // namespace quintrelo
