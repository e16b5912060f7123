#pragma once

#include <string>

namespace quintrelo::bench {

// expat parses TEXT whole, with no handlers: no tree is built. Gives
// whether the text is well-formed.
bool ExpatParse(const std::string& text);

}  // namespace quintrelo::bench
