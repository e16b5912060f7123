/*
 * Byte-level trimming, searching and cutting with 1-based positions; the public trim modes run the
 * three private steps in the order each mode needs, and the other functions stand alone.
 */
#include "tools/text/strings.h"

namespace quintrelo {

namespace {

void TrimLeading(std::string& s) {
  s.erase(0, s.find_first_not_of(' '));
}

void TrimTrailing(std::string& s) {
  const auto last = s.find_last_not_of(' ');
  // An empty or all-space S gives npos, and everything is erased.
  s.erase(last == std::string::npos ? 0 : last + 1);
}

void CollapseInnerRuns(std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (const char ch : s) {
    // A space is kept only when the output does not already end in one, so "a   b" becomes "a b".
    if (ch != ' ' || out.empty() || out.back() != ' ') {
      out.push_back(ch);
    }
  }
  s.swap(out);
}

}  // namespace

void TrimSpaces(std::string& s, std::uint8_t mode) {
  switch (mode) {
    case 0:
      TrimLeading(s);
      TrimTrailing(s);
      break;
    case 1:
      TrimLeading(s);
      break;
    case 2:
      TrimTrailing(s);
      break;
    case 3:
      TrimLeading(s);
      CollapseInnerRuns(s);
      TrimTrailing(s);
      break;
    default:
      break;
  }
}

std::string Trim(std::string s) {
  TrimSpaces(s, 0);
  return s;
}

std::int32_t CharPos(const std::string& s, char c) {
  const auto pos = s.find(c);
  return pos == std::string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}

std::int32_t LastCharPos(const std::string& s, char c) {
  const auto pos = s.rfind(c);
  return pos == std::string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}

std::string SubStr(const std::string& s, std::int32_t from, std::int32_t count) {
  const auto length = static_cast<std::int64_t>(s.size());
  if (from < 1 || from > length) {
    return {};
  }
  std::int64_t n = count;
  // 64 bits keep from + count from overflowing; "abcde" with from 4 and count 10 gives n = 2,
  // "de", and a negative count gives the empty text.
  if (from + n - 1 > length) {
    n = length - from + 1;
  }
  if (n <= 0) {
    return {};
  }
  return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(n));
}

std::string SubStrFrom(const std::string& s, std::int32_t from) {
  if (from < 1 || static_cast<std::size_t>(from) > s.size()) {
    return {};
  }
  return s.substr(static_cast<std::size_t>(from - 1));
}

void SplitAt(std::string& s, char c, std::string& head) {
  const auto pos = s.find(c);
  if (pos == std::string::npos) {
    head = s;
    s.clear();
    return;
  }
  head = s.substr(0, pos);
  // The separator itself goes to neither part.
  s.erase(0, pos + 1);
}

bool StartsWith(const std::string& prefix, const std::string& s) {
  // The prefix is the first argument.
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace quintrelo
