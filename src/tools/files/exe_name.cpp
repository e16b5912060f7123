/*
 * Reads where an executable link points, refusing unreadable links and relative targets, and
 * strips the kernel's deleted mark unless a file really bears that name; the non-raising reader
 * turns each such refusal into an empty string.
 */
#include "tools/files/exe_name.h"

#include <filesystem>
#include <system_error>

#include "tools/errors/errors.h"
#include "tools/files/path_exists.h"

namespace quintrelo {

std::string ReadExeNameOrRaise(const std::string& link) {
  std::error_code error;
  const std::string target = std::filesystem::read_symlink(link, error).string();
  if (error) {
    throw EInOutError("Unable to read \"" + link + "\": " + error.message());
  }
  if (!target.starts_with('/')) {
    throw EInOutError("Unable to read \"" + link + "\": no absolute path");
  }
  return WithoutDeletedMark(target);
}

std::string ReadExeName(const std::string& link) {
  try {
    return ReadExeNameOrRaise(link);
  } catch (const EInOutError&) {
    return {};
  }
}

std::string WithoutDeletedMark(const std::string& target) {
  if (!target.ends_with(kDeletedMark) || PathExists(target, Links::DoNotFollow)) {
    return target;
  }
  // For example, "/opt/x (deleted)" has 16 bytes and loses its 10-byte mark, leaving "/opt/x".
  return target.substr(0, target.size() - kDeletedMark.size());
}

}  // namespace quintrelo
