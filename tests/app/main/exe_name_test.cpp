/*
 * Tests ReadExeName: it returns a link's target only if that target is absolute and at most 255
 * characters long, and otherwise returns an empty string. A missing link also gives an empty
 * string. Without an argument it reads /proc/self/exe.
 */
#include "app/main/exe_name.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

TEST(ReadExeName, TakesAnAbsoluteTargetOfAtMost255Characters) {
  const TempDir dir;
  // "/" plus 254 characters is exactly 255 and is accepted, while 256 is refused.
  const std::string at255 = "/" + std::string(254, 'a');
  const std::string at256 = "/" + std::string(255, 'a');
  const struct {
    std::string target;  // empty: no link at all
    std::string expected;
  } cases[] = {
      {"/opt/quintrelo/alarmfunktion", "/opt/quintrelo/alarmfunktion"},
      {at255, at255},
      {at256, ""},
      {"quintrelo/alarmfunktion", ""},
      {"", ""},
  };
  int number = 0;
  for (const auto& c : cases) {
    // Each case gets its own link name (exe1, exe2, …), so the links never collide.
    const std::string link = dir.Path() + "/exe" + std::to_string(++number);
    if (!c.target.empty()) {
      fs::create_symlink(c.target, link);
    }
    EXPECT_EQ(ReadExeName(link), c.expected) << c.target;
  }
}

TEST(ReadExeName, OwnExecutableByDefault) {
  EXPECT_EQ(ReadExeName(), fs::read_symlink("/proc/self/exe").string());
}

}  // namespace
}  // namespace quintrelo
