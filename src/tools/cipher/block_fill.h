#pragma once

#include <string>

namespace quintrelo {

// Fills S to whole 8-byte blocks, at least two: zero bytes and then one byte
// that counts the fill, 1 to 16.
void AddPadding(std::string& s);

// Cuts off as many bytes as the last byte says (0 counts as 8); a last byte
// above 16 is no fill and leaves S as it is. Only the last byte is examined.
void RemovePadding(std::string& s);

}  // namespace quintrelo
