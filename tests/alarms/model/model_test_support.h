#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alarms/model/alarm_item.h"
#include "documents/markup/content_cast.h"
#include "documents/markup/xml_doc.h"
#include "tools/text/hex.h"

namespace quintrelo::test_support {

// The document of a markup text that must parse.
std::unique_ptr<TXMLDoc> ParseMarkup(const std::string& markup);

// A new T loaded from the first element of Markup.
template <typename T>
std::unique_ptr<T> LoadFirstElement(const std::string& markup) {
  const auto doc = ParseMarkup(markup);
  auto object = std::make_unique<T>();
  object->Load(ContentCast(doc->Items(0)));
  return object;
}

// An item's fingerprint as upper-case hexadecimal digits.
template <typename TItem>
std::string ItemHashHex(const TItem& item) {
  std::string hash;
  item.GetHash(hash);
  return StrToHex(hash);
}

template <typename TItem>
std::vector<bool> AlarmFlags(const TItem& item) {
  std::vector<bool> flags;
  for (const auto& entry : item.Prognosen) {
    flags.push_back(entry.Alarm);
  }
  return flags;
}

template <typename TItem>
TStrings AlarmText(const TItem& item) {
  TStrings lines;
  item.AddAlarmText(lines);
  return lines;
}

}  // namespace quintrelo::test_support
