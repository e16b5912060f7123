/*
 * Test helpers for the file system and process state. TempDir makes a unique directory and deletes
 * its tree when destroyed. WorkingDirectory and WithoutRootOverride change the working directory
 * or the effective user for their lifetime and restore it afterwards. Constructors and helpers
 * report failures through Check, which throws std::system_error with errno; destructors only print
 * an error or abort, because they must not throw.
 */
#include "support/temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace quintrelo::test_support {

namespace {

constexpr uid_t kNobody = 65534;

// Reads errno only when it throws, so it has to be called directly after the failing call, before
// anything else can reset errno.
void Check(bool ok, const std::string& what) {
  if (!ok) {
    throw std::system_error(errno, std::generic_category(), what);
  }
}

}  // namespace

TempDir::TempDir(const std::string& base) {
  std::string pattern = base + "/quintrelo-test-XXXXXX";
  Check(mkdtemp(pattern.data()) != nullptr, "mkdtemp");
  path_ = pattern;
  // mkdtemp creates the directory with mode 0700; widening it to 0755 lets other users search it.
  Check(chmod(path_.c_str(), 0755) == 0, "chmod " + path_);
}

TempDir::~TempDir() {
  namespace fs = std::filesystem;
  std::error_code ignored;
  // Tests leave directories without write permission; open them up so
  // that everything can go.
  for (auto it = fs::recursive_directory_iterator(path_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // is_directory follows symlinks, so skipping links keeps permissions from being changed on
    // directories outside the tree.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  Check(static_cast<bool>(out.flush()), "write " + path);
}

void WriteSparseFile(const std::string& path, const std::string& head, std::int64_t size) {
  WriteFile(path, head);
  Check(truncate(path.c_str(), static_cast<off_t>(size)) == 0, "truncate " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  Check(static_cast<bool>(in), "read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool PathExists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

void MakeDirectory(const std::string& path, unsigned mode) {
  // The umask masks the mode given to mkdir but not the one given to chmod, so the second call
  // sets MODE exactly.
  Check(mkdir(path.c_str(), 0700) == 0, "mkdir " + path);
  Check(chmod(path.c_str(), mode) == 0, "chmod " + path);
}

WorkingDirectory::WorkingDirectory(const std::string& path)
    : previous_(std::filesystem::current_path().string()) {
  Check(chdir(path.c_str()) == 0, "chdir " + path);
}

WorkingDirectory::~WorkingDirectory() {
  if (chdir(previous_.c_str()) != 0) {
    std::perror("chdir back");
  }
}

WithoutRootOverride::WithoutRootOverride() {
  if (geteuid() == 0) {
    // seteuid changes only the effective ID and leaves the saved set-user-ID at 0, which is what
    // allows the destructor to switch back to root.
    Check(seteuid(kNobody) == 0, "seteuid");
    dropped_ = true;
  }
}

WithoutRootOverride::~WithoutRootOverride() {
  // Later tests would run with the wrong rights; better stop here.
  if (dropped_ && seteuid(0) != 0) {
    std::perror("seteuid back to root");
    std::abort();
  }
}

}  // namespace quintrelo::test_support
