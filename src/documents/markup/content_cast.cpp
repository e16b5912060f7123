/*
 * Downcasts a markup node with dynamic_cast to TXMLContent, raising EInvalidCast for any other
 * node.
 */
#include "documents/markup/content_cast.h"

#include "tools/errors/errors.h"

namespace quintrelo {

const TXMLContent& ContentCast(const TXMLBase& node) {
  const auto* content = dynamic_cast<const TXMLContent*>(&node);
  if (content == nullptr) {
    throw EInvalidCast();
  }
  return *content;
}

}  // namespace quintrelo
