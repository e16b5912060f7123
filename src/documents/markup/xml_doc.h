#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/markup/xml_content.h"

namespace quintrelo {

// A whole markup document: the root container of the parsed elements. Its
// own name never takes part in a path lookup.
//
// The parser is forgiving by design: it validates nothing, ends an element at
// the end tag that brings its tag count back to zero whatever that tag's
// name, and drops text that stands between elements. Its errors are raised as
// EXML: a '<' without a '>' after it, elements nested more than 256 levels
// deep (the alarm file nests six), and more than MaxElements elements.
class TXMLDoc : public TXMLContent {
 public:
  // A real alarm file holds a few thousand elements. The bound keeps the
  // tree of a hostile text within memory: every element costs a node of
  // about a hundred bytes, though its markup may take three.
  static constexpr std::int32_t MaxElements = 1000000;

  TXMLDoc();

  // Replaces the document's children by the elements of S. On an error the
  // result is false, ErrMsg holds its message and the elements appended
  // before it stay.
  bool LoadFromString(const std::string& s, std::string& errMsg);
  // The same, with S itself as the working copy: a caller that no longer
  // needs the text saves holding it twice while the tree grows.
  bool LoadFromString(std::string&& s, std::string& errMsg);

  // Reads FILENAME whole (asking Retry or Cancel while it cannot be read),
  // unpacks it when it is a "RUP1.0" container, and parses the text. A
  // Cancel, a file too large for a text of 64 MiB (refused by its size, before
  // it is read), a damaged container or a digest that does not match gives
  // false and leaves the document as it was; a digest mismatch leaves ERRMSG
  // as it was too, every other failure puts its message there.
  bool LoadFromFile(const std::string& fileName, std::string& errMsg);

  // The loaders above parse through StripProlog on their working copy and
  // then ParseContent with the document as Parent; nothing else is on their
  // path.
  //
  // Removes a leading processing instruction and then a leading declaration
  // or comment, each only at the first '<' of S; false when S holds no '<'.
  static bool StripProlog(std::string& s);
  // Appends the elements of S to Parent, depth first in document order.
  static void ParseContent(TXMLContent& parent, std::string_view s);

  // Cuts the first element off the front of S; false when S holds no '<'.
  // Name, AttrText and Content view S's text. No loader calls it; it ends
  // an element where ParseContent does, by the same walk.
  static bool ParseNextElement(std::string_view& name, std::string_view& attrText,
                               std::string_view& s, std::string_view& content, bool& isValue);
};

}  // namespace quintrelo
