#pragma once

#include <string>

namespace quintrelo {

// Whether a symbolic link answers for its target or for itself.
enum class Links {
  // A link counts only when its target exists, as an open of the path sees it.
  Follow,
  // A link is an entry of its own and counts even when its target is missing.
  DoNotFollow,
};

// Whether anything of that name exists, of any kind.
bool PathExists(const std::string& path, Links links);

}  // namespace quintrelo
