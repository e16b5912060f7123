#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace quintrelo::test_support {

// A stand-in for /proc with process directories whose "exe" links point at
// the program, at a copy of it, through relative chains, in loops, or
// nowhere, with a stat line each and the links of their open files.
class FakeProc : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Root() / "bin");
    program = File("bin/alarmfunktion");
    WriteFile(program, "program");
    WriteFile(File("bin/copy"), "program");
    std::filesystem::create_symlink("alarmfunktion", Root() / "bin/via-link");
    std::filesystem::create_directories(Proc());
  }

  // A process directory; without a start time it has no stat file, as when
  // the process ended while it was listed. The command name holds blanks
  // and ")", as a name may.
  void Process(const std::string& name, const std::filesystem::path& exeTarget,
               std::optional<std::uint64_t> startTime,
               const std::vector<std::string>& openFiles = {}) {
    const std::filesystem::path dir = Proc() / name;
    std::filesystem::create_directories(dir / "fd");
    std::filesystem::create_symlink(exeTarget, dir / "exe");
    if (startTime) {
      WriteFile((dir / "stat").string(),
                name + " (alarm) x) S 1 9 9 0 -1 4194560 10 0 0 0 1 0 0 0 20 0 1 0 " +
                    std::to_string(*startTime) + " 891609088 17920\n");
    }
    for (std::size_t fd = 0; fd < openFiles.size(); ++fd) {
      std::filesystem::create_symlink(openFiles[fd], dir / "fd" / std::to_string(fd));
    }
  }

  std::filesystem::path Root() const { return dir.Path(); }
  std::filesystem::path Proc() const { return Root() / "proc"; }
  std::string File(const std::string& name) const { return dir.Path() + "/" + name; }

  TempDir dir;
  std::string program;
};

}  // namespace quintrelo::test_support
