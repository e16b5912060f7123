#pragma once

#include <cstddef>
#include <string>

#include "tools/cipher/des_block.h"

namespace quintrelo {

// The fill takes at most two blocks.
inline constexpr std::size_t kLongestFill = 2 * kDesBlockSize;

// Fills S to whole 8-byte blocks, at least two: zero bytes and then one byte
// that counts the fill, 1 to 16.
void AddPadding(std::string& s);

// Cuts off as many bytes as the last byte says (0 counts as 8); a last byte
// above 16 is no fill and leaves S as it is. Only the last byte is examined.
void RemovePadding(std::string& s);

}  // namespace quintrelo
