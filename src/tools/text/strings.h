#pragma once

#include <cstdint>
#include <string>

// Byte-string helpers with 1-based positions; a search that finds nothing
// gives 0, and a position or count out of range gives the empty text.
namespace quintrelo {

// Removes space characters (32 only) from S in place:
// 0 both ends, 1 leading, 2 trailing, 3 both ends and inner runs cut to one,
// any other mode nothing.
void TrimSpaces(std::string& s, std::uint8_t mode);

// S without leading and trailing spaces; tabs and line ends stay.
std::string Trim(std::string s);

std::int32_t CharPos(const std::string& s, char c);
std::int32_t LastCharPos(const std::string& s, char c);

std::string SubStr(const std::string& s, std::int32_t from, std::int32_t count);
std::string SubStrFrom(const std::string& s, std::int32_t from);

// Head := S up to the first C; S := the rest after it. Without C, Head := S
// and S becomes empty.
void SplitAt(std::string& s, char c, std::string& head);

bool StartsWith(const std::string& prefix, const std::string& s);

}  // namespace quintrelo
