/*
 * Checks that a save removes earlier temporary leftovers only when the name is
 * settings.ini.tmp.PID.N, the entry is a file, and PID belongs to an ended process. One real
 * leftover comes from a save killed right after writing its temporary file. The rest are made-up
 * names around an ended pid, a living pid and the test's own pid, plus near-miss forms, an
 * oversized number, another file's prefix and a directory.
 */
#include "app/settings/temporary_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "app/settings/replace_file.h"
#include "app/settings/replace_steps.h"
#include "kill_at_step.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::KilledAtStep;
using test_support::MakeDirectory;
using test_support::PathExists;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

std::set<std::string> Names(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A process id that no process holds any more.
pid_t EndedProcess() {
  // The child exits at once and is reaped, so its id is no longer held.
  const pid_t child = fork();
  if (child == 0) {
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return child;
}

// A process that runs until the object goes.
class LivingProcess {
 public:
  // The child blocks on the pipe until the destructor closes the write end. Its read then sees end
  // of file, it exits, and waitpid reaps it.
  LivingProcess() {
    EXPECT_EQ(pipe(fds_), 0);
    pid_ = fork();
    if (pid_ == 0) {
      close(fds_[1]);
      char byte;
      (void)!read(fds_[0], &byte, 1);
      _exit(0);
    }
    close(fds_[0]);
  }
  ~LivingProcess() {
    close(fds_[1]);
    waitpid(pid_, nullptr, 0);
  }
  LivingProcess(const LivingProcess&) = delete;
  LivingProcess& operator=(const LivingProcess&) = delete;

  pid_t Pid() const { return pid_; }

 private:
  int fds_[2] = {-1, -1};
  pid_t pid_ = -1;
};

TEST(TemporaryFileLeftovers, ASaveRemovesThoseOfEndedWritersOnly) {
  const TempDir temp;
  const std::string dir = temp.Path() + "/";
  const std::string settings = dir + "settings.ini";
  WriteFile(settings, "[Alarm]\nTurnus=1\n");
  const std::set<std::string> before = Names(dir);
  ASSERT_TRUE(KilledAtStep(ReplaceStep::kTemporaryWritten,
                           [&] { ReplaceFileContent(settings, "[Alarm]\nTurnus=9\n"); }));
  std::set<std::string> killedSaves = Names(dir);
  for (const std::string& name : before) {
    killedSaves.erase(name);
  }
  // What is new after the kill compared with the listing before it is the killed save's temporary
  // file.
  ASSERT_EQ(killedSaves.size(), 1u) << "the killed save left its temporary file";

  const std::string ended = std::to_string(EndedProcess());
  const LivingProcess writer;
  const std::string living = std::to_string(writer.Pid());
  const std::string own = std::to_string(getpid());
  const struct {
    std::string name;
    bool removed;
  } leftovers[] = {
      {*killedSaves.begin(), true},
      {"settings.ini.tmp." + ended + ".0", true},
      {"settings.ini.tmp." + ended + ".17", true},
      {"settings.ini.tmp." + living + ".0", false},
      {"settings.ini.tmp." + own + ".99", false},
      {"settings.ini.tmp", false},
      {"settings.ini.tmp." + ended, false},
      {"settings.ini.tmp." + ended + ".0.old", false},
      {"settings.ini.tmp.x" + ended + ".0", false},
      {"settings.ini.tmp.99999999999999999999.0", false},
      {"other.ini.tmp." + ended + ".0", false},
  };
  for (const auto& leftover : leftovers) {
    // The killed save's file already exists and keeps its content; each other name gets partial
    // text.
    if (!PathExists(dir + leftover.name)) {
      WriteFile(dir + leftover.name, "[Alarm]\nTur");
    }
  }
  // This name matches the removable form, but it is a directory and must survive.
  MakeDirectory(dir + "settings.ini.tmp." + ended + ".5");

  ReplaceFileContent(settings, "[Alarm]\nTurnus=2\n");

  EXPECT_EQ(ReadFile(settings), "[Alarm]\nTurnus=2\n");
  for (const auto& leftover : leftovers) {
    EXPECT_EQ(PathExists(dir + leftover.name), !leftover.removed) << leftover.name;
  }
  EXPECT_TRUE(PathExists(dir + "settings.ini.tmp." + ended + ".5")) << "only files go";
  EXPECT_EQ(ReadFile(dir + "settings.ini.tmp." + living + ".0"), "[Alarm]\nTur")
      << "a living writer's file is never touched";
}

}  // namespace
}  // namespace quintrelo
