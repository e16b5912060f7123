/*
 * Tests ReplaceFileContent against symbolic links, access rights, locked directories, leftover
 * temporary files, a full disk and concurrent writers. The parametrised suite builds a Scene under
 * a temporary root and snapshots every entry, including link targets. It then writes through
 * ROOT/app/settings.ini, optionally as an unprivileged user, and checks four things: links and
 * rights survive, nothing new is left behind, a failure quotes the path, and a failed save keeps
 * the old text. A locked directory allows only a rewrite of the file itself, which keeps its
 * inode, while the full-disk cases exercise both that way and the one through a temporary file
 * beside it.
 */
#include "app/settings/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "support/temp_dir.h"
#include "tools/errors/errors.h"
#include "tools/files/unique_fd.h"

namespace quintrelo {
namespace {

namespace fs = std::filesystem;
using test_support::MakeDirectory;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WithoutRootOverride;
using test_support::WriteFile;

constexpr const char* kOld = "[Alarm]\nTurnus=1\n";
constexpr const char* kNew = "[Alarm]\nTurnus=2\nNummer=7\n";

// ROOT/app/settings.ini is the path written; ROOT/real/ holds what links
// lead to.
struct Scene {
  std::string root;
  // These initialisers run in declaration order after root, so root must stay the first member.
  // For example, with root "/t" app becomes "/t/app/", settings "/t/app/settings.ini" and real
  // "/t/real/".
  std::string app = root + "/app/";
  std::string settings = app + "settings.ini";
  std::string real = root + "/real/";
};

struct RewriteCase {
  std::string name;
  // Builds the scene; the directories exist, with the rights 0777, and the
  // umask is 022.
  std::function<void(const Scene&)> arrange;
  bool asUser;  // acts as an unprivileged user, to whom rights apply
  // When true, ReplaceFileContent must throw EInOutError and any existing holder must still hold
  // kOld.
  bool fails;
  std::string holder;  // the file, below ROOT, that holds the settings
  mode_t mode;         // its rights afterwards
};

void PrintTo(const RewriteCase& c, std::ostream* out) {
  *out << c.name;
}

// The rights are set after writing, so the case's mode and not the umask decides them.
void PlaceFile(const std::string& path, mode_t mode) {
  WriteFile(path, kOld);
  ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

void PlaceLink(const std::string& target, const std::string& link) {
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
}

// 0555 lets anyone read and enter the directory, but nobody the rights apply to can add, rename or
// remove entries in it.
void LockDirectory(const std::string& path) {
  ASSERT_EQ(chmod(path.c_str(), 0555), 0);
}

// Every entry below Dir, with what a link leads to and a file's inode.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> entries;
  // The iterator does not follow directory links, so each entry is listed once as it stands.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) {
    std::string line = entry.path().string();
    // Putting a link's target text into the entry means that replacing a link with a file, or
    // retargeting it, changes the set.
    if (entry.is_symlink()) {
      line += " -> " + fs::read_symlink(entry.path()).string();
    }
    entries.insert(line);
  }
  return entries;
}

class ReplaceFileTest : public ::testing::TestWithParam<RewriteCase> {
 protected:
  void SetUp() override {
    MakeDirectory(scene_.app, 0777);
    MakeDirectory(scene_.real, 0777);
    // umask returns the previous mask, which TearDown restores.
    previousUmask_ = umask(022);
  }
  void TearDown() override { umask(previousUmask_); }

  const TempDir temp_;
  // This is initialised after temp_, since members initialise in declaration order, so Path() is
  // ready here.
  const Scene scene_{temp_.Path()};
  mode_t previousUmask_ = 0;
};

TEST_P(ReplaceFileTest, RewritesWhatTheUserMadeOrRefusesAsADirectWriteWould) {
  const RewriteCase& c = GetParam();
  c.arrange(scene_);
  const std::string holder = scene_.root + "/" + c.holder;
  // The error_code overload does not throw on the link loop; it yields false there, so that holder
  // counts as absent.
  std::error_code loop;
  const bool holderExisted = fs::exists(holder, loop);
  std::set<std::string> expectedEntries = Entries(scene_.root);
  // A successful save into nothing must add exactly the holder, for example real/made.ini behind
  // the dangling link, while a failed one adds nothing.
  if (!c.fails && !holderExisted) {
    expectedEntries.insert(holder);
  }

  std::optional<std::string> error;
  {
    // The scope ends the user switch before the checks read and stat the files.
    std::optional<WithoutRootOverride> asUser;
    if (c.asUser) {
      asUser.emplace();
    }
    try {
      ReplaceFileContent(scene_.settings, kNew);
    } catch (const EInOutError& failure) {
      error = failure.Message();
    }
  }

  if (c.fails) {
    ASSERT_TRUE(error.has_value()) << "the rewrite did not fail";
    // The message must quote the path that was passed, even when the file written is a link's
    // target.
    EXPECT_NE(error->find("\"" + scene_.settings + "\""), std::string::npos) << *error;
  } else {
    EXPECT_FALSE(error.has_value()) << *error;
  }
  EXPECT_EQ(Entries(scene_.root), expectedEntries) << "links stay, nothing is left behind";
  // In the loop case and the empty locked directory no holder exists, so there is nothing to read.
  if (holderExisted || !c.fails) {
    EXPECT_EQ(ReadFile(holder), c.fails ? kOld : kNew);
    struct stat status {};
    ASSERT_EQ(stat(holder.c_str(), &status), 0);
    // Masking with 07777 keeps the permission, set-id and sticky bits and drops the file type.
    EXPECT_EQ(status.st_mode & 07777, c.mode);
  }
}

// A mode of 0 marks cases whose holder never exists and so is never checked. The 0644 for the
// dangling link is what umask 022 leaves for a new file.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReplaceFileTest,
    ::testing::Values(
        RewriteCase{"PlainFileKeepsItsRights", [](const Scene& s) { PlaceFile(s.settings, 0604); },
                    false, false, "app/settings.ini", 0604},
        RewriteCase{"RelativeLinkStaysALink",
                    [](const Scene& s) {
                      PlaceFile(s.real + "settings.ini", 0640);
                      // A relative target resolves from the link's own directory app/, so
                      // ../real/settings.ini reaches ROOT/real/settings.ini.
                      PlaceLink("../real/settings.ini", s.settings);
                    },
                    false, false, "real/settings.ini", 0640},
        RewriteCase{"ChainOfLinksStays",
                    [](const Scene& s) {
                      PlaceFile(s.real + "settings.ini", 0600);
                      PlaceLink(s.real + "settings.ini", s.real + "middle");
                      // There are two hops, settings.ini -> middle -> real/settings.ini; both
                      // links must still be there afterwards.
                      PlaceLink(s.real + "middle", s.settings);
                    },
                    false, false, "real/settings.ini", 0600},
        RewriteCase{"DanglingLinkGetsItsTargetMade",
                    [](const Scene& s) { PlaceLink("../real/made.ini", s.settings); }, false, false,
                    "real/made.ini", 0644},
        RewriteCase{"LinkLoopFails", [](const Scene& s) { PlaceLink("settings.ini", s.settings); },
                    false, true, "app/settings.ini", 0},
        RewriteCase{"ReadOnlyFileFails", [](const Scene& s) { PlaceFile(s.settings, 0444); }, true,
                    true, "app/settings.ini", 0444},
        RewriteCase{"ReadOnlyFileBehindALinkFails",
                    [](const Scene& s) {
                      PlaceFile(s.real + "settings.ini", 0444);
                      // The read-only file lies behind the link, and the save must still refuse,
                      // as a direct write to it would.
                      PlaceLink("../real/settings.ini", s.settings);
                    },
                    true, true, "real/settings.ini", 0444},
        RewriteCase{"WritableFileInReadOnlyDirectoryIsRewrittenInPlace",
                    [](const Scene& s) {
                      PlaceFile(s.settings, 0666);
                      // The user may write the file but may not add one beside it in the 0555
                      // directory, so only an in-place rewrite can succeed.
                      LockDirectory(s.app);
                    },
                    true, false, "app/settings.ini", 0666},
        RewriteCase{"ReadOnlyFileInReadOnlyDirectoryFails",
                    [](const Scene& s) {
                      PlaceFile(s.settings, 0644);
                      LockDirectory(s.app);
                    },
                    true, true, "app/settings.ini", 0644},
        RewriteCase{"NoFileInReadOnlyDirectoryFails", [](const Scene& s) { LockDirectory(s.app); },
                    true, true, "app/settings.ini", 0},
        RewriteCase{"LeftoverTemporaryFileIsNoHindrance",
                    [](const Scene& s) {
                      PlaceFile(s.settings, 0600);
                      // The truncated file at the bare .tmp name is part of the expected entries,
                      // so the save must neither trip over it nor remove it.
                      WriteFile(s.settings + ".tmp", "[Alarm]\nTur");
                    },
                    false, false, "app/settings.ini", 0600},
        RewriteCase{"LeftoverTemporaryDirectoryIsNoHindrance",
                    [](const Scene& s) {
                      PlaceFile(s.settings, 0600);
                      // A directory at the .tmp name must not stop the save either.
                      MakeDirectory(s.settings + ".tmp");
                    },
                    false, false, "app/settings.ini", 0600}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// The file is writable but app/ is locked, so an unchanged inode shows the file itself was
// rewritten. The shorter result shows that the old tail was cut off.
TEST(ReplaceFileInPlace, KeepsTheFileItself) {
  const TempDir temp;
  const Scene scene{temp.Path()};
  MakeDirectory(scene.app, 0777);
  PlaceFile(scene.settings, 0666);
  LockDirectory(scene.app);
  struct stat before {};
  ASSERT_EQ(stat(scene.settings.c_str(), &before), 0);
  {
    const WithoutRootOverride asUser;
    ReplaceFileContent(scene.settings, "short\n");
  }
  struct stat after {};
  ASSERT_EQ(stat(scene.settings.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile(scene.settings), "short\n") << "the longer old content is cut off";
}

// A file system with no room left: a small tmpfs, mounted where only this
// test process sees it. The file holds one page, the new content needs two.
class FullDiskTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) {
      GTEST_SKIP() << "mounting a small file system needs root";
    }
    // Making mounts private in a fresh namespace keeps the tmpfs, mounted over the temporary
    // directory itself, invisible outside this process.
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=64k,mode=0777") != 0) {
      GTEST_SKIP() << "no file system of its own for this test: " << std::strerror(errno);
    }
    mounted_ = true;
    // Lines(60) is 8 + 10×56 + 50×57 = 3418 bytes, within one 4096-byte page. Lines(120) adds
    // 40×57 + 20×58 to make 6858 bytes, which needs two.
    WriteFile(settings_, Lines(60));
    ASSERT_EQ(chmod(settings_.c_str(), 0666), 0);
    FillTheDisk();
  }
  void TearDown() override {
    if (mounted_) {
      // A lazy detach lets the unmount go through even if something under it is still open.
      umount2(disk_.c_str(), MNT_DETACH);
    }
  }

  static std::string Lines(int count) {
    std::string text = "[Alarm]\n";
    for (int line = 0; line < count; ++line) {
      text += "Key" + std::to_string(line) + "=" + std::string(50, 'v') + "\n";
    }
    return text;
  }

  // The loop writes 4096-byte blocks until write stops making progress; the last failure must be
  // ENOSPC, so no free page remains.
  void FillTheDisk() {
    const UniqueFd filler(open((disk_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0600));
    ASSERT_TRUE(filler.IsOpen());
    const std::string block(4096, 'f');
    while (write(filler.Get(), block.data(), block.size()) > 0) {
    }
    ASSERT_EQ(errno, ENOSPC);
  }

  const TempDir temp_;
  const std::string disk_ = temp_.Path();
  const std::string settings_ = disk_ + "/settings.ini";
  bool mounted_ = false;
};

// Whether a file can be made beside it or not, the save fails and the file
// stays as it was.
TEST_P(FullDiskTest, SaveFailsAndKeepsTheFile) {
  // When true, the directory is locked and the save runs as the user, so it must work in place;
  // when false, it may make a temporary file, which then hits the full disk.
  const bool directoryLocked = GetParam();
  if (directoryLocked) {
    LockDirectory(disk_);
  }
  const std::set<std::string> entries = Entries(disk_);
  {
    std::optional<WithoutRootOverride> asUser;
    if (directoryLocked) {
      asUser.emplace();
    }
    // Both ways must throw, and the checks below demand the 60-line text and the directory listing
    // unchanged.
    EXPECT_THROW(ReplaceFileContent(settings_, Lines(120)), EInOutError);
  }
  EXPECT_EQ(ReadFile(settings_), Lines(60));
  EXPECT_EQ(Entries(disk_), entries) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(Settings, FullDiskTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "InPlace" : "ThroughATemporaryFile";
                         });

// Two writers save over and over, started together; every read in between
// finds one of their complete files, and neither ever fails.
TEST(ReplaceFileConcurrently, EveryReadSeesACompleteFile) {
  const TempDir temp;
  const std::string path = temp.Path() + "/settings.ini";
  // The payloads differ, 8192 against 4096 bytes, so a read of a torn or half-truncated file
  // matches neither.
  const std::string contents[] = {"[Alarm]\nWriter=1\n" + std::string(8192, 'a') + "\n",
                                  "[Alarm]\nWriter=2\n" + std::string(4096, 'b') + "\n"};
  WriteFile(path, contents[0]);
  constexpr int kSaves = 400;

  // There are three parties, the two writers and this reading thread, so reading begins as the
  // saves do.
  std::barrier start(3);
  std::atomic<int> writersLeft{2};
  std::atomic<int> failedSaves{0};
  std::vector<std::thread> writers;
  for (const std::string& content : contents) {
    // Each writer copies its own content; everything else is shared by reference.
    writers.emplace_back([&, content] {
      start.arrive_and_wait();
      for (int save = 0; save < kSaves; ++save) {
        try {
          ReplaceFileContent(path, content);
        } catch (const EInOutError&) {
          ++failedSaves;
        }
      }
      --writersLeft;
    });
  }
  int incompleteReads = 0;
  start.arrive_and_wait();
  // Reads repeat until both writers have counted down, and every read must equal one whole file.
  while (writersLeft > 0) {
    const std::string seen = ReadFile(path);
    incompleteReads += seen != contents[0] && seen != contents[1];
  }
  for (std::thread& writer : writers) {
    writer.join();
  }

  EXPECT_EQ(failedSaves, 0);
  EXPECT_EQ(incompleteReads, 0);
  // Only the settings file may remain, and no temporary name.
  EXPECT_EQ(Entries(temp.Path()), std::set<std::string>{path}) << "no temporary file is left";
}

}  // namespace
}  // namespace quintrelo
