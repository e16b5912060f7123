#pragma once

#include <optional>
#include <string>

namespace quintrelo {

// The target of a symbolic link as the link holds it, of any length;
// nothing when Link is no link or cannot be read.
std::optional<std::string> ReadLinkTarget(const std::string& link);

// Follows symbolic links from Name to the first name that is no link (which
// need not exist); a relative target counts from the directory that holds
// the link. Raises std::system_error when a link cannot be read or the chain
// is longer than the kernel follows (ELOOP).
std::string FollowLinkChain(const std::string& name);

}  // namespace quintrelo
