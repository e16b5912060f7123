/*
 * Tests the single-instance rule. JudgeOtherCopies compares this copy with every other copy of the
 * program by start tick, with the lower pid winning a tie. It ends if an older copy exists or a
 * younger one already holds the mark, waits while a younger one is still deciding, and runs when
 * it is alone. ClaimTheRun returns a RunningMark only to the copy that runs.
 */
#include "app/main/single_instance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "app/main/fake_proc.h"
#include "app/main/proc_stat.h"
#include "app/main/stopped_copy.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::FakeProc;

// The fd link text by which a copy holding the mark is recognized.
constexpr const char* kMark = "/memfd:quintrelo-alarmfunktion-running (deleted)";

struct OtherCopy {
  const char* pid;
  std::optional<std::uint64_t> startTime;  // none: it has just ended
  bool holdsMark;
};

struct JudgeCase {
  std::string name;
  std::vector<OtherCopy> others;
  CopyVerdict verdict;
};

void PrintTo(const JudgeCase& c, std::ostream* out) {
  *out << c.name;
}

// This copy is process 500, started at tick 1000.
class JudgeOtherCopiesTest : public FakeProc, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(JudgeOtherCopiesTest, TheCopyThatStartedFirstRuns) {
  Process("500", program, 1000);
  for (const OtherCopy& other : GetParam().others) {
    Process(other.pid, program, other.startTime,
            other.holdsMark ? std::vector<std::string>{"/dev/null", kMark}
                            : std::vector<std::string>{"/dev/null"});
  }
  // Cases: an older copy at tick 999 makes this copy end, marked or not. A younger one at 1001
  // makes it wait unless it already holds the mark. The tie at 1000 goes to pid 499 over 500. A
  // copy without a stat file is ignored.
  EXPECT_EQ(JudgeOtherCopies(program, 500, Proc().string()), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    StartOrder, JudgeOtherCopiesTest,
    ::testing::Values(JudgeCase{"Alone", {}, CopyVerdict::kRun},
                      JudgeCase{"OlderRuns", {{"900", 999, true}}, CopyVerdict::kEnd},
                      JudgeCase{"OlderStillDeciding", {{"900", 999, false}}, CopyVerdict::kEnd},
                      JudgeCase{"SameTickLowerId", {{"499", 1000, false}}, CopyVerdict::kEnd},
                      JudgeCase{"SameTickHigherId", {{"501", 1000, false}}, CopyVerdict::kWait},
                      JudgeCase{"YoungerDeciding", {{"20", 1001, false}}, CopyVerdict::kWait},
                      JudgeCase{"YoungerRunsAlready", {{"20", 1001, true}}, CopyVerdict::kEnd},
                      JudgeCase{"YoungerEnded", {{"20", std::nullopt, false}}, CopyVerdict::kRun},
                      JudgeCase{"OlderAmongYounger",
                                {{"501", 1002, false}, {"502", 1003, false}, {"7", 900, false}},
                                CopyVerdict::kEnd}),
    [](const ::testing::TestParamInfo<JudgeCase>& info) { return info.param.name; });

class SingleInstanceTest : public FakeProc {};

TEST_F(SingleInstanceTest, EveryCopyOfAPairAgreesWhichOneRuns) {
  Process("600", program, 2000);
  Process("601", program, 2000);
  // Both started at tick 2000: 600 is older by pid and waits, while 601 yields.
  EXPECT_EQ(JudgeOtherCopies(program, 600, Proc().string()), CopyVerdict::kWait);
  EXPECT_EQ(JudgeOtherCopies(program, 601, Proc().string()), CopyVerdict::kEnd);
}

TEST_F(SingleInstanceTest, CopyThatCannotSeeItselfYields) {
  Process("600", program, 2000);
  // Pid 42 is not listed, so process 600 counts as another copy and this one ends.
  EXPECT_EQ(JudgeOtherCopies(program, 42, Proc().string()), CopyVerdict::kEnd);
  EXPECT_EQ(JudgeOtherCopies("", 42, Proc().string()), CopyVerdict::kRun)
      << "without its own path a copy has nothing to compare";
}

TEST_F(SingleInstanceTest, ClaimTheRunGivesTheMarkOnlyToTheCopyThatRuns) {
  const std::string self = std::to_string(getpid());
  // ClaimTheRun judges under getpid(), so this process is listed under its own pid.
  Process(self, program, 1000);
  EXPECT_TRUE(ClaimTheRun(program, Proc().string()).has_value());

  // A copy at tick 1 holding the mark makes this one yield, and no mark is handed out.
  Process("1", program, 1, {kMark});
  EXPECT_FALSE(ClaimTheRun(program, Proc().string()).has_value());
}

bool StartedBefore(const test_support::StoppedCopy& a, const test_support::StoppedCopy& b) {
  const auto startOf = [](const test_support::StoppedCopy& copy) {
    // Orders by (start time, pid), the same order the verdict uses.
    return std::tuple(ReadStartTime("/proc/" + std::to_string(copy.Pid())), copy.Pid());
  };
  return startOf(a) < startOf(b);
}

// Real copies of a program that only claims the run, below a path of their
// own: the older one looks while the younger is stopped before it could
// decide. It runs without waiting for the younger one to go on, and the
// younger, once it does, yields.
TEST(ClaimTheRunTest, ACopyStoppedBeforeItDecidedKeepsNoOtherFromRunning) {
  const test_support::TempDir dir;
  const std::string program = dir.Path() + "/alarmfunktion";
  // Copies the test program to a path of its own, so the two copies find only each other.
  std::filesystem::copy_file(QUINTRELO_CLAIM_COPY, program);
  test_support::StoppedCopy older(program);
  test_support::StoppedCopy younger(program);
  ASSERT_TRUE(StartedBefore(older, younger)) << "process ids wrapped around";

  older.Continue();
  // The older copy must not wait for the younger copy, which is stopped before it could decide.
  EXPECT_EQ(older.ReadLine(), "runs") << "the older copy waited for the stopped one";
  younger.Continue();
  // Once resumed, the younger copy sees the older one holding the mark and ends.
  EXPECT_EQ(younger.ReadLine(), "ends");
  EXPECT_EQ(younger.Wait(), 0);
  EXPECT_EQ(older.Wait(), 0);
}

}  // namespace
}  // namespace quintrelo
