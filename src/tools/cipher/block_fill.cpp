/*
 * Adds and removes the block fill: AddPadding appends zero bytes and then a count byte, and
 * RemovePadding relies on that last byte alone.
 */
#include "tools/cipher/block_fill.h"

#include <cstdint>

namespace quintrelo {
namespace {

constexpr std::size_t kBlock = kDesBlockSize;

}  // namespace

void AddPadding(std::string& s) {
  std::size_t fill = kBlock - s.size() % kBlock;
  // A text shorter than a block gets a second block: 5 bytes give a fill of 3 + 8 = 11, for 16
  // bytes in all.
  if (s.size() < kBlock) {
    fill += kBlock;
  }
  s.append(fill - 1, '\0');
  s.push_back(static_cast<char>(fill));
}

void RemovePadding(std::string& s) {
  if (s.empty()) {
    return;
  }
  std::size_t fill = static_cast<std::uint8_t>(s.back());
  if (fill > kLongestFill) {
    return;
  }
  if (fill == 0) {
    fill = kBlock;
  }
  // A count at or past the length empties S.
  s.erase(fill >= s.size() ? 0 : s.size() - fill);
}

}  // namespace quintrelo
