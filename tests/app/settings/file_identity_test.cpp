/*
 * Checks that ReplaceFileContent changes only the bytes of an existing file. Each case gives
 * settings.ini an owner, mode, access list or extended attribute and snapshots them with
 * IdentityOf. It then replaces the content, as a non-root user where the case asks, and compares a
 * second snapshot with the first. Cases whose setup needs root or an attribute the filesystem
 * refuses are skipped with the returned reason. A separate test checks that a second hard link
 * sees the new content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include "app/settings/replace_file.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::MakeDirectory;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WriteFile;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

// Everything of the file but its content that a save must leave as it is.
struct Identity {
  uid_t owner;
  gid_t group;
  mode_t mode;
  std::map<std::string, std::string> attributes;

  bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
  // file-type bits.
  Identity identity{status.st_uid, status.st_gid, status.st_mode & 07777, {}};
  char names[4096];
  // listxattr packs the names as NUL-terminated strings one after another; on failure it returns
  // -1, and the map stays empty.
  const ssize_t size = listxattr(path.c_str(), names, sizeof names);
  for (ssize_t start = 0; start < size;
       start += static_cast<ssize_t>(std::strlen(names + start)) + 1) {
    char value[4096];
    const ssize_t length = getxattr(path.c_str(), names + start, value, sizeof value);
    identity.attributes[names + start] = std::string(value, static_cast<std::size_t>(length));
  }
  return identity;
}

void PrintTo(const Identity& identity, std::ostream* out) {
  *out << identity.owner << ":" << identity.group << " " << std::oct << identity.mode << std::dec;
  for (const auto& [name, value] : identity.attributes) {
    *out << " " << name << "(" << value.size() << " bytes)";
  }
}

// An access control list in the kernel's form: header version 2, then tag,
// rights and id of each entry.
std::string AccessList(uid_t user) {
  std::string list;
  // Writes each value little-endian in the given number of bytes.
  const auto put = [&list](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      list += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
  };
  put(2, 4);
  const struct {
    std::uint16_t tag, rights;
    std::uint32_t id;
  } entries[] = {{0x01, 6, ~0u}, {0x02, 6, user}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
  for (const auto& entry : entries) {
    put(entry.tag, 2);
    put(entry.rights, 2);
    put(entry.id, 4);
  }
  return list;
}

struct IdentityCase {
  std::string name;
  // Returns why the test cannot run here, or nothing.
  std::function<std::optional<std::string>(const std::string& file)> arrange;
  bool asUser;  // saves as another user than root
};

void PrintTo(const IdentityCase& c, std::ostream* out) {
  *out << c.name;
}

std::optional<std::string> NeedsRoot() {
  return geteuid() == 0 ? std::nullopt : std::optional<std::string>("needs root");
}

// Changing the owner needs root, so without it the case is skipped rather than failed.
std::optional<std::string> Give(const std::string& file, uid_t owner, gid_t group, mode_t mode) {
  if (NeedsRoot()) {
    return NeedsRoot();
  }
  EXPECT_EQ(chown(file.c_str(), owner, group), 0);
  EXPECT_EQ(chmod(file.c_str(), mode), 0);
  return std::nullopt;
}

// Returns the error text when the filesystem refuses the attribute, so the case is skipped.
std::optional<std::string> SetAttribute(const std::string& file, const std::string& name,
                                        const std::string& value) {
  if (setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) != 0) {
    return "no attribute " + name + " here: " + std::strerror(errno);
  }
  return std::nullopt;
}

// ROOT/app/settings.ini, the directory open to everyone.
class FileIdentityTest : public ::testing::TestWithParam<IdentityCase> {
 protected:
  void SetUp() override {
    // With the directory open to everyone, only the file's own rights and access list decide
    // whether a non-root save may go ahead.
    MakeDirectory(app_, 0777);
    WriteFile(settings_, "[Alarm]\nTurnus=1\n");
  }

  const TempDir temp_;
  const std::string app_ = temp_.Path() + "/app/";
  const std::string settings_ = app_ + "settings.ini";
};

TEST_P(FileIdentityTest, SaveKeepsEverythingButTheContent) {
  const IdentityCase& c = GetParam();
  if (const std::optional<std::string> missing = c.arrange(settings_)) {
    GTEST_SKIP() << *missing;
  }
  const Identity before = IdentityOf(settings_);
  {
    // The non-root identity ends with the block, before the checks read the file back.
    std::optional<WithoutRootOverride> asUser;
    if (c.asUser) {
      asUser.emplace();
    }
    ReplaceFileContent(settings_, "[Alarm]\nTurnus=2\n");
  }
  EXPECT_EQ(ReadFile(settings_), "[Alarm]\nTurnus=2\n");
  EXPECT_EQ(IdentityOf(settings_), before);
}

// Root saving a file owned by kNobody must not take over its owner; the group case saves through
// mode 0664; the access-list case saves a file whose mode 0640 gives others nothing; the attribute
// case needs no root.
INSTANTIATE_TEST_SUITE_P(
    Settings, FileIdentityTest,
    ::testing::Values(
        IdentityCase{"AnotherUsersFileSavedByRoot",
                     [](const std::string& f) { return Give(f, kNobody, kNogroup, 0640); }, false},
        // A shared installation: the group may write, and one member saves.
        IdentityCase{"GroupWritableFileSavedByAMember",
                     [](const std::string& f) { return Give(f, 0, 0, 0664); }, true},
        IdentityCase{"AccessListLetsAnotherUserSave",
                     [](const std::string& f) {
                       if (auto missing = Give(f, 0, 0, 0640)) {
                         return missing;
                       }
                       return SetAttribute(f, "system.posix_acl_access", AccessList(kNobody));
                     },
                     true},
        IdentityCase{
            "ExtendedAttribute",
            [](const std::string& f) { return SetAttribute(f, "user.origin", "written by hand"); },
            false}),
    [](const ::testing::TestParamInfo<IdentityCase>& info) { return info.param.name; });

// The other name of the file sees the new content too.
TEST(FileIdentity, SecondHardLinkKeepsSharingTheFile) {
  const TempDir temp;
  const std::string settings = temp.Path() + "/settings.ini";
  const std::string other = temp.Path() + "/other.ini";
  WriteFile(settings, "[Alarm]\nTurnus=1\n");
  // Both names share one inode, so other can only show the new bytes if they were written into
  // that inode.
  ASSERT_EQ(link(settings.c_str(), other.c_str()), 0);

  ReplaceFileContent(settings, "[Alarm]\nTurnus=2\n");

  EXPECT_EQ(ReadFile(settings), "[Alarm]\nTurnus=2\n");
  EXPECT_EQ(ReadFile(other), "[Alarm]\nTurnus=2\n");
}

}  // namespace
}  // namespace quintrelo
