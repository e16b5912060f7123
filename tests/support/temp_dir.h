#pragma once

#include <cstdint>
#include <string>

namespace quintrelo::test_support {

// A fresh directory below Base, removed with everything in it at the end.
// Everyone may search it, so that a test can act as another user inside.
class TempDir {
 public:
  explicit TempDir(const std::string& base = "/tmp");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, without a final "/".
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void WriteFile(const std::string& path, const std::string& content);
// A file of SIZE bytes that begins with HEAD and holds no data beyond it, so
// that a huge one costs no room on the disk.
void WriteSparseFile(const std::string& path, const std::string& head, std::int64_t size);
std::string ReadFile(const std::string& path);
bool PathExists(const std::string& path);
void MakeDirectory(const std::string& path, unsigned mode = 0777);

// While it lives, the working directory is Path.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path);
  ~WorkingDirectory();
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::string previous_;
};

// Root ignores file permissions. While this lives, a test that runs as root
// acts as the user "nobody", so that unreadable files and unwritable
// directories refuse it as they refuse the program's user.
class WithoutRootOverride {
 public:
  WithoutRootOverride();
  ~WithoutRootOverride();
  WithoutRootOverride(const WithoutRootOverride&) = delete;
  WithoutRootOverride& operator=(const WithoutRootOverride&) = delete;

 private:
  bool dropped_ = false;
};

}  // namespace quintrelo::test_support
