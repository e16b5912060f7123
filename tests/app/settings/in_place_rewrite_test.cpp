#include "app/settings/in_place_rewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "app/settings/replace_steps.h"
#include "kill_at_step.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"
#include "tools/files/unique_fd.h"

namespace quintrelo {
namespace {

using test_support::FileSizeLimit;
using test_support::KilledAtStep;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

const std::string kLong = "[Alarm]\nLetzte=46174,5\nTurnus=1\nNummer=1\nHash=00AB7F\n";
const std::string kShort = "[Alarm]\nTurnus=3\n";

struct KillCase {
  std::string name;
  ReplaceStep step;
  std::string before;
  std::string content;
  std::string left;  // what the file holds after the kill
};

void PrintTo(const KillCase& c, std::ostream* out) {
  *out << c.name;
}

class InPlaceKillTest : public ::testing::TestWithParam<KillCase> {};

// Whenever the writer dies, the file holds the old text or the whole new
// one; empty lines after it read as nothing.
TEST_P(InPlaceKillTest, LeavesTheOldOrTheWholeNewText) {
  const KillCase& c = GetParam();
  const TempDir temp;
  const std::string path = temp.Path() + "/settings.ini";
  WriteFile(path, c.before);

  ASSERT_TRUE(KilledAtStep(c.step, [&] {
    const UniqueFd file(open(path.c_str(), O_RDWR | O_CLOEXEC));
    RewriteInPlace(file.Get(), c.content);
  })) << "the save never reached the step";

  EXPECT_EQ(ReadFile(path), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, InPlaceKillTest,
    ::testing::Values(
        KillCase{"ShorterBeforeWriting", ReplaceStep::kInPlaceReserved, kLong, kShort, kLong},
        KillCase{"ShorterBeforeTheCut", ReplaceStep::kInPlaceWritten, kLong, kShort,
                 kShort + std::string(kLong.size() - kShort.size(), '\n')},
        KillCase{"ShorterAfterTheCut", ReplaceStep::kInPlaceTruncated, kLong, kShort, kShort},
        KillCase{"LongerBeforeWriting", ReplaceStep::kInPlaceReserved, kShort, kLong, kShort},
        KillCase{"LongerWritten", ReplaceStep::kInPlaceWritten, kShort, kLong, kLong}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

// The disk fills up in the middle of the write, after the room was
// reserved, as where a file system cannot reserve.
TEST(InPlaceRewrite, WriteThatStopsPartWayPutsTheOldTextBack) {
  const TempDir temp;
  const std::string path = temp.Path() + "/settings.ini";
  WriteFile(path, kShort);
  const std::string content = kLong + std::string(400, 'x') + "\n";
  const UniqueFd file(open(path.c_str(), O_RDWR | O_CLOEXEC));

  {
    const FileSizeLimit fullDisk(100);
    EXPECT_THROW(RewriteInPlace(file.Get(), content), std::system_error);
  }

  EXPECT_EQ(ReadFile(path), kShort);
}

}  // namespace
}  // namespace quintrelo
