/*
 * Runs expat over the whole text as one final chunk and gives only whether it parsed.
 */
#include "peers/expat_peer.h"

#include <expat.h>

namespace quintrelo::bench {

bool ExpatParse(const std::string& text) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return ok;
}

}  // namespace quintrelo::bench
