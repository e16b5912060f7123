#include "alarms/paths/data_dir.h"

#include <sys/stat.h>

#include <exception>

#include "alarms/paths/app_dir.h"
#include "tools/files/file_content.h"
#include "tools/files/path_exists.h"
#include "tools/text/strings.h"

namespace quintrelo {

namespace {

// A first line that names a path never runs longer than the system's own
// path limit; the rest of the file, however large, is never read.
constexpr std::size_t kDatapathReadSize = 4096;

std::string dataDir;

bool DirectoryExists(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The first line of the content, spaces trimmed; it ends before the first
// carriage return or line feed.
std::string FirstLine(const std::string& content) {
  std::string line = content;
  if (const std::int32_t cr = CharPos(line, '\r'); cr > 0) {
    line = SubStr(line, 1, cr - 1);
  }
  if (const std::int32_t lf = CharPos(line, '\n'); lf > 0) {
    line = SubStr(line, 1, lf - 1);
  }
  return Trim(line);
}

// The directory named by "Datapath.ini", or empty when it names none that
// exists. A relative name stays relative to the working directory.
std::string ConfiguredDataDir(const std::string& configName) {
  if (!PathExists(configName, Links::Follow)) {
    return {};
  }
  std::string line = FirstLine(ReadFileHead(configName, kDatapathReadSize));
  if (line.empty()) {
    return {};
  }
  while (!line.empty() && line.back() == '/') {
    line.pop_back();
  }
  const std::string named = line + "/";
  return DirectoryExists(named) ? named : std::string();
}

}  // namespace

void DetermineDataDir() {
  std::string configured;
  try {
    configured = ConfiguredDataDir(GetAppDir() + "Datapath.ini");
  } catch (const std::exception&) {
    // An unreadable "Datapath.ini" silently means the default directory.
  }
  dataDir = configured.empty() ? GetAppDir() + "qdaten/" : configured;
}

void InitDataDir() {
  DetermineDataDir();
  if (!DirectoryExists(dataDir)) {
    // A directory that cannot be made stays missing: the alarm file model
    // then simply finds no "alarm.rup".
    (void)mkdir(dataDir.c_str(), 0777);
  }
}

std::string GetDataDir() {
  return dataDir;
}

}  // namespace quintrelo
