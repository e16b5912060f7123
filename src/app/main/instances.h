#pragma once

#include <cstdint>
#include <string>

namespace quintrelo {

// The number of running processes whose executable resolves exactly to
// `exeName`, this process included; 0 when /proc cannot be listed.
std::int32_t CountRunningInstances(const std::string& exeName,
                                   const std::string& procDir = "/proc");

// Follows a symbolic link through every level; a relative target counts from
// the directory that holds the link. Empty when any step fails or the links
// form a loop.
std::string ResolveLinkChain(const std::string& link);

}  // namespace quintrelo
