#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/markup/xml_base.h"
#include "documents/markup/xml_value.h"
#include "tools/date/datum.h"

namespace quintrelo {

// An element with child elements. It owns its children: clearing or freeing
// it frees the whole subtree, so node references obtained from it stay valid
// only until then.
//
// A path names a child by its element name, optionally followed by an
// occurrence index among the children of that name, and descends through
// containers with '.': "KONTEN.KONTO[2].BEZ".
class TXMLContent : public TXMLBase {
 public:
  TXMLContent(std::string name, std::string attrText);
  ~TXMLContent() override;

  void Clear();
  TXMLContent& AsContent() { return *this; }
  const TXMLContent& AsContent() const { return *this; }
  // Index must lie within 0 .. Count() - 1.
  const TXMLBase& Items(std::int32_t index) const;
  std::int32_t Count() const;
  TXMLValue& AddValue(std::string name, std::string value, std::string attrText);
  TXMLContent& AddContent(std::string name, std::string attrText);

  // The node at Path, of either kind; nullptr when there is none.
  const TXMLBase* FindNode(const std::string& path) const;

  // The readers accept only a value node at Path and give their default
  // (empty text, 0, false, ZeroDatum) for anything else or for a text that
  // does not convert; only ReadDate can raise, with the date functions'
  // EConvertError.
  void ReadString(const std::string& path, std::string& s) const;
  std::int32_t ReadInteger(const std::string& path) const;
  bool ReadBool(const std::string& path) const;
  void ReadDate(const std::string& path, TDatum& d) const;

  // In document order.
  std::vector<std::unique_ptr<TXMLBase>> Children;

 private:
  const TXMLBase* NthChildNamed(const std::string& name, std::int32_t occurrence) const;
  const TXMLValue* FindValue(const std::string& path) const;
};

}  // namespace quintrelo
