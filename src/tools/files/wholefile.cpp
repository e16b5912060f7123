#include "tools/files/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "tools/errors/errors.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {

namespace {

class FileHandle {
 public:
  explicit FileHandle(const std::string& fileName)
      : fd_(open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    if (fd_ < 0) {
      throw EInOutError(std::strerror(errno));
    }
  }
  ~FileHandle() { close(fd_); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Reads up to the size the file had when it was opened; a file that shrinks
// meanwhile gives the bytes that were there, never stale filler.
std::string ReadAll(const std::string& fileName) {
  const FileHandle file(fileName);
  struct stat status {};
  if (fstat(file.Fd(), &status) != 0) {
    throw EInOutError(std::strerror(errno));
  }
  std::string text(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t count = read(file.Fd(), text.data() + filled, text.size() - filled);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      throw EInOutError(std::strerror(errno));
    }
    if (count == 0) {
      break;
    }
    filled += static_cast<std::size_t>(count);
  }
  text.resize(filled);
  return text;
}

bool AskToRetry(const std::string& fileName) {
  const std::string message = "Die Datei \"" + fileName + "\" kann nicht gelesen werden.";
  return ShowMessageDlg(nullptr, "Fehler beim Lesezugriff", message, mtError,
                        MsgDlgButtons({mbRetry, mbCancel}), 0) != mrCancel;
}

}  // namespace

void ReadWholeFile(const std::string& fileName, bool& ok, std::string& text) {
  ok = false;
  text.clear();
  for (;;) {
    try {
      text = ReadAll(fileName);
      ok = true;
      return;
    } catch (const std::exception&) {
      // Whatever the cause, the user decides whether to try again.
    }
    if (!AskToRetry(fileName)) {
      return;
    }
  }
}

}  // namespace quintrelo
