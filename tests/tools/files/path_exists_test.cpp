/*
 * Checks PathExists in its two modes. With Links::Follow a symbolic link counts only if its target
 * exists; with Links::DoNotFollow the link itself counts.
 */
#include "tools/files/path_exists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::TempDir;

TEST(PathExists, LinksCountForTheirTargetOrForThemselves) {
  const TempDir dir;
  const std::string d = dir.Path();
  test_support::WriteFile(d + "/file", "x");
  test_support::MakeDirectory(d + "/directory");
  ASSERT_EQ(symlink("file", (d + "/to_file").c_str()), 0);
  ASSERT_EQ(symlink("directory", (d + "/to_directory").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (d + "/dangling").c_str()), 0);
  // A link to itself cannot be resolved (ELOOP), so following it fails just like a dangling link
  // does.
  ASSERT_EQ(symlink("loop", (d + "/loop").c_str()), 0);
  const struct {
    const char* name;
    bool followed;
    bool notFollowed;
  } cases[] = {
      {"/file", true, true},         {"/directory", true, true},    {"/to_file", true, true},
      {"/to_directory", true, true}, {"/dangling", false, true},    {"/loop", false, true},
      {"/missing", false, false},    {"/file/below", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PathExists(d + c.name, Links::Follow), c.followed) << c.name;
    EXPECT_EQ(PathExists(d + c.name, Links::DoNotFollow), c.notFollowed) << c.name;
  }
}

}  // namespace
}  // namespace quintrelo
