/*
 * Tests ReadFileContent and ReadFileHead on regular, sparse and special files. A regular file is
 * read whole up to a byte limit, which is either a fixed number or a SizeLimit whose callback
 * picks the limit from the file's first bytes. A file above the limit raises EFileTooLarge naming
 * the file, and is not read. FIFOs, /dev/zero and /proc files have no size to go by; they read as
 * empty without blocking and without consuming data. CheckedOpen and FilledFifo set up a FIFO with
 * bytes waiting, so the test can see that none were taken.
 */
#include "tools/files/file_content.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "support/temp_dir.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

using test_support::TempDir;
using test_support::WriteFile;
using test_support::WriteSparseFile;

constexpr std::int64_t kTebibyte = std::int64_t{1} << 40;
// 64 MiB is 67108864 bytes; one byte more must be refused.
constexpr std::int64_t k64MiB = std::int64_t{64} << 20;

int CheckedOpen(const std::string& path, int flags) {
  // O_NONBLOCK keeps an open on a FIFO from waiting for the other end. O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    throw std::system_error(errno, std::generic_category(), "open " + path);
  }
  return fd;
}

// A FIFO with a writer and bytes waiting in it; its own read end lets the
// writer open and shows afterwards what is still waiting.
class FilledFifo {
 public:
  FilledFifo(const std::string& path, const std::string& bytes) {
    if (mkfifo(path.c_str(), 0600) != 0) {
      throw std::system_error(errno, std::generic_category(), "mkfifo " + path);
    }
    // The read end must open first, because a non-blocking open for writing fails with ENXIO while
    // no reader has the FIFO open.
    reader_ = CheckedOpen(path, O_RDONLY);
    writer_ = CheckedOpen(path, O_WRONLY);
    // A short or failed write throws, so a constructed FilledFifo always holds all the bytes.
    if (write(writer_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::system_error(errno, std::generic_category(), "write " + path);
    }
  }
  ~FilledFifo() {
    close(writer_);
    close(reader_);
  }
  FilledFifo(const FilledFifo&) = delete;
  FilledFifo& operator=(const FilledFifo&) = delete;

  std::string Waiting() const {
    // Makes one non-blocking read of at most 64 bytes. When nothing is waiting, read returns -1 or
    // 0, and the result is then empty.
    std::string bytes(64, '\0');
    const ssize_t count = read(reader_, bytes.data(), bytes.size());
    bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return bytes;
  }

 private:
  int reader_ = -1;
  int writer_ = -1;
};

TEST(ReadFileContent, TakesAFileUpToTheLimitAndRefusesALargerOneUnread) {
  const TempDir dir;
  const std::string name = dir.Path() + "/file";
  WriteFile(name, "12345678");
  // 8 equals the size, 9 is above it, and kNoSizeLimit removes the check. All three take the file,
  // so a limit equal to the size is allowed.
  for (const std::int64_t maxSize : {std::int64_t{8}, std::int64_t{9}, kNoSizeLimit}) {
    EXPECT_EQ(ReadFileContent(name, ShortRead::Fail, maxSize), "12345678") << maxSize;
  }

  struct Refused {
    std::int64_t size;
    std::int64_t maxSize;
  };
  // Reading the tebibyte would end in a failed allocation, not in a refusal.
  for (const Refused c : {Refused{8, 7}, Refused{k64MiB + 1, k64MiB}, Refused{kTebibyte, k64MiB}}) {
    WriteSparseFile(name, "<ALARM/>", c.size);
    try {
      ReadFileContent(name, ShortRead::KeepWhatWasRead, c.maxSize);
      ADD_FAILURE() << c.size << " bytes taken with a limit of " << c.maxSize;
    } catch (const EFileTooLarge& error) {
      // The message must name the file in quotes.
      EXPECT_NE(error.Message().find("\"" + name + "\""), std::string::npos) << error.Message();
    }
  }
}

// The first bytes choose the limit for the whole; a short file hands over
// what it has.
TEST(ReadFileContent, TakesTheLimitThatTheFirstBytesChoose) {
  const TempDir dir;
  const std::string name = dir.Path() + "/file";
  std::string seen;
  // The callback gets the first 3 bytes, or fewer for a shorter file, and records them in seen.
  // "big" allows 100 bytes and anything else allows 8.
  const SizeLimit limit(3, [&seen](std::string_view head) -> std::int64_t {
    seen = head;
    return head == "big" ? 100 : 8;
  });
  struct Case {
    std::string content;
    std::int64_t size;
    std::string head;
    bool taken;
  };
  // "big" padded to 101 bytes is over 100 and is refused; "smaller" at 9 bytes is over 8. "bi" and
  // the empty file give the callback fewer than 3 bytes and are still taken.
  const Case cases[] = {
      {"big and more", 12, "big", true},
      {"big", 100, "big", true},
      {"big", 101, "big", false},
      {"smaller", 8, "sma", true},
      {"smaller", 9, "sma", false},
      {"bi", 2, "bi", true},
      {"", 0, "", true},
  };
  for (const Case& c : cases) {
    WriteSparseFile(name, c.content, c.size);
    // Resetting seen shows whether the callback ran for this case. For the empty file, the
    // expected "" proves it was asked with an empty head.
    seen = "not asked";
    try {
      const std::string content = ReadFileContent(name, ShortRead::Fail, limit);
      EXPECT_TRUE(c.taken) << c.content << " " << c.size;
      EXPECT_EQ(content.size(), static_cast<std::size_t>(c.size)) << c.content;
      // The padding beyond the written content is not compared, only the start.
      EXPECT_TRUE(content.starts_with(c.content)) << c.content;
    } catch (const EFileTooLarge&) {
      EXPECT_FALSE(c.taken) << c.content << " " << c.size;
    }
    EXPECT_EQ(seen, c.head) << c.content << " " << c.size;
  }
}

// Neither waits for a FIFO's writer nor reads what flows in; /dev/zero never
// ends, and a /proc file tells a size of 0 and yields more.
TEST(ReadFileContent, WhatHasNoSizeToGoByReadsAsEmpty) {
  const TempDir dir;
  const std::string lonelyFifo = dir.Path() + "/lonely";
  ASSERT_EQ(mkfifo(lonelyFifo.c_str(), 0600), 0);
  const std::string filledFifo = dir.Path() + "/filled";
  const FilledFifo fifo(filledFifo, "<ALARM/>");

  // A read that waited for a writer would stop here for good.
  alarm(10);
  // SIGALRM's default action ends the process after 10 seconds, so a hang stops the run; alarm(0)
  // below cancels the timer.
  for (const std::string& name :
       {lonelyFifo, filledFifo, std::string("/dev/zero"), std::string("/proc/self/status")}) {
    EXPECT_EQ(ReadFileContent(name, ShortRead::Fail), "") << name;
    EXPECT_EQ(ReadFileHead(name, 4096), "") << name;
  }
  alarm(0);
  // Reading from the FIFO's own read end afterwards proves the bytes were left in place.
  EXPECT_EQ(fifo.Waiting(), "<ALARM/>") << "the bytes in the FIFO were taken";
}

TEST(ReadFileHead, ReadsOnlyTheFirstBytes) {
  const TempDir dir;
  const std::string name = dir.Path() + "/file";
  struct Case {
    std::string content;
    std::int64_t size;
    std::size_t count;
    std::string head;
  };
  // A count larger than the file returns the whole file. The last case builds its string with
  // length 8 so the two zero bytes after the content are kept.
  const Case cases[] = {
      {"RUP1.0 und mehr", 15, 6, "RUP1.0"},
      {"RUP1.0 und mehr", 15, 100, "RUP1.0 und mehr"},
      {"RUP", 3, 6, "RUP"},
      {"", 0, 6, ""},
      // Reading the whole tebibyte would end in a failed allocation.
      {"RUP1.0", kTebibyte, 8, std::string("RUP1.0\0\0", 8)},
  };
  for (const Case& c : cases) {
    WriteSparseFile(name, c.content, c.size);
    EXPECT_EQ(ReadFileHead(name, c.count), c.head) << c.content << " " << c.count;
  }
}

TEST(ReadFileHead, RaisesTheStreamErrorNamingTheFile) {
  const TempDir dir;
  const std::string directory = dir.Path() + "/directory";
  test_support::MakeDirectory(directory);
  // A directory and a missing path must both raise EInOutError with the path in quotes.
  for (const std::string& name : {directory, dir.Path() + "/missing"}) {
    try {
      ReadFileHead(name, 6);
      ADD_FAILURE() << "no error for " << name;
    } catch (const EInOutError& error) {
      EXPECT_NE(error.Message().find("\"" + name + "\""), std::string::npos) << error.Message();
    }
  }
}

}  // namespace
}  // namespace quintrelo
