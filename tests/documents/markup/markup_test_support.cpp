/*
 * Turns markup trees into short texts for test failure messages. FirstDifference walks two
 * containers' children in step through NodeDifference, which recurses back into FirstDifference
 * for nested containers. The first mismatch in document order is reported, with a "child i of
 * name" prefix for each level on the way down. Quoted escapes every text that is shown.
 */
#include "documents/markup/markup_test_support.h"

#include <cstdio>

namespace quintrelo {

std::string Quoted(const std::string& text) {
  std::string shown = "\"";
  for (const char ch : text) {
    // Backslash and double quote are escaped as well, so the closing quote stays unambiguous; a
    // tab becomes \x09.
    if (ch >= ' ' && ch <= '~' && ch != '\\' && ch != '"') {
      shown += ch;
    } else {
      char escape[5];
      // Casting to unsigned char keeps bytes above 0x7F from sign-extending, so byte 0xE4 prints
      // as \xE4. The buffer holds those four characters and the terminator.
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(ch));
      shown += escape;
    }
  }
  return shown + '"';
}

namespace {

std::string NodeDifference(const TXMLBase& expected, const TXMLBase& actual) {
  if (expected.Name != actual.Name) {
    return "name " + Quoted(actual.Name) + " instead of " + Quoted(expected.Name);
  }
  if (expected.AttrText != actual.AttrText) {
    return "attribute text " + Quoted(actual.AttrText) + " instead of " + Quoted(expected.AttrText);
  }
  const auto* expectedValue = dynamic_cast<const TXMLValue*>(&expected);
  const auto* actualValue = dynamic_cast<const TXMLValue*>(&actual);
  if ((expectedValue == nullptr) != (actualValue == nullptr)) {
    return expectedValue == nullptr ? "a value instead of a container"
                                    : "a container instead of a value";
  }
  if (expectedValue != nullptr) {
    return expectedValue->Value == actualValue->Value
               ? std::string()
               : "value " + Quoted(actualValue->Value) + " instead of " +
                     Quoted(expectedValue->Value);
  }
  // Reached only when neither node is a TXMLValue; the reference casts throw std::bad_cast for a
  // node that is not a TXMLContent either.
  return FirstDifference(dynamic_cast<const TXMLContent&>(expected),
                         dynamic_cast<const TXMLContent&>(actual));
}

}  // namespace

std::string DescribeChildren(const TXMLContent& content) {
  std::string text;
  for (std::int32_t i = 0; i < content.Count(); ++i) {
    const TXMLBase& node = content.Items(i);
    if (i > 0) {
      text += ' ';
    }
    text += node.Name;
    if (!node.AttrText.empty()) {
      text += '[' + node.AttrText + ']';
    }
    if (const auto* value = dynamic_cast<const TXMLValue*>(&node)) {
      text += "=\"" + value->Value + '"';
    } else {
      text += '{' + DescribeChildren(dynamic_cast<const TXMLContent&>(node)) + '}';
    }
  }
  return text;
}

std::string FirstDifference(const TXMLContent& expected, const TXMLContent& actual) {
  // Children are compared up to the shorter count first, so a differing child is reported before a
  // differing count.
  for (std::int32_t i = 0; i < expected.Count() && i < actual.Count(); ++i) {
    const std::string difference = NodeDifference(expected.Items(i), actual.Items(i));
    if (!difference.empty()) {
      return "child " + std::to_string(i) + " of " + Quoted(expected.Name) + ": " + difference;
    }
  }
  if (expected.Count() != actual.Count()) {
    return Quoted(expected.Name) + " has " + std::to_string(actual.Count()) +
           " children instead of " + std::to_string(expected.Count());
  }
  return {};
}

}  // namespace quintrelo
