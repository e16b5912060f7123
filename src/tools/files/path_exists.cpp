/*
 * Reports whether a path names an entry, asking stat when links are followed and lstat otherwise.
 */
#include "tools/files/path_exists.h"

#include <sys/stat.h>

namespace quintrelo {

bool PathExists(const std::string& path, Links links) {
  struct stat status {};
  const int result =
      links == Links::Follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  return result == 0;
}

}  // namespace quintrelo
