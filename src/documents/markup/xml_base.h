#pragma once

#include <string>

namespace quintrelo {

// One element of a markup document. Its kind (value or container) is its
// class, fixed when the parser creates it; callers tell the kinds apart with
// a run-time class test.
class TXMLBase {
 public:
  TXMLBase(std::string name, std::string attrText);
  virtual ~TXMLBase() = default;
  TXMLBase(const TXMLBase&) = delete;
  TXMLBase& operator=(const TXMLBase&) = delete;

  // Compared byte for byte by the alarm model.
  std::string Name;
  // The raw text after the name in the start tag; never split or decoded.
  std::string AttrText;
};

}  // namespace quintrelo
