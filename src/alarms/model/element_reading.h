#pragma once

#include <memory>
#include <string>

#include "documents/markup/content_cast.h"
#include "documents/markup/xml_content.h"
#include "tools/date/datum.h"
#include "tools/text/amount.h"

// How the alarm objects read their elements. A value is looked up by its
// exact name among the direct children, and the first child of that name
// counts; a missing value or a container in its place gives the default.
namespace quintrelo {

// The value's text as the document holds it; empty by default.
std::string ReadText(const TXMLContent& node, const std::string& name);
// The value's text as an amount, 0 when empty or missing; raises
// EConvertError for a text that is no number.
TBetrag ReadAmount(const TXMLContent& node, const std::string& name);
// The value as a date, the zero date by default; raises EConvertError for a
// date text that passes the date test but does not convert.
TDatum ReadDatum(const TXMLContent& node, const std::string& name);

// Visits, in document order, every child named Name that is a container;
// value nodes of that name are passed over.
template <typename Visit>
void ForEachContainerNamed(const TXMLContent& parent, const std::string& name, Visit visit) {
  for (const auto& child : parent.Children) {
    const auto* content = dynamic_cast<const TXMLContent*>(child.get());
    if (content != nullptr && content->Name == name) {
      visit(*content);
    }
  }
}

// Visits, in document order, every child named Name, which must be a
// container: a value node of that name raises EInvalidCast.
template <typename Visit>
void ForEachElementNamed(const TXMLContent& parent, const std::string& name, Visit visit) {
  for (const auto& child : parent.Children) {
    if (child->Name == name) {
      visit(ContentCast(*child));
    }
  }
}

// A new object that has loaded Element; a failing load frees it again.
template <typename T>
std::unique_ptr<T> LoadNew(const TXMLContent& element) {
  auto object = std::make_unique<T>();
  object->Load(element);
  return object;
}

}  // namespace quintrelo
