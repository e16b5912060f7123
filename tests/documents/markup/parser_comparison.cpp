/*
 * Runs the parser and the reference parser on the same input and reports their first disagreement
 * as text. LoadDifference compares result, message and tree. CutDifference calls both
 * ParseNextElement versions step by step. Each call's outputs, or its exception message, are
 * captured in a Cut so the two can be compared field by field.
 */
#include "documents/markup/parser_comparison.h"

#include <exception>

#include "documents/markup/markup_test_support.h"
#include "documents/markup/reference_parser.h"
#include "documents/markup/xml_doc.h"

namespace quintrelo::reference {

namespace {

// The views point into the string passed to CutWith, so a Cut is valid only while that input
// lives.
struct Cut {
  bool found = false;
  std::string error;
  std::string_view name;
  std::string_view attrText;
  std::string_view content;
  bool isValue = false;
  std::string_view rest;
};

template <typename Parse>
Cut CutWith(Parse parse, std::string_view s) {
  Cut cut;
  try {
    cut.found = parse(cut.name, cut.attrText, s, cut.content, cut.isValue);
  } catch (const std::exception& e) {
    cut.error = e.what();
  }
  // Rest is taken even after a throw, so how far each parser had consumed is compared too.
  cut.rest = s;
  return cut;
}

bool operator==(const Cut& a, const Cut& b) {
  return a.found == b.found && a.error == b.error && a.name == b.name && a.attrText == b.attrText &&
         a.content == b.content && a.isValue == b.isValue && a.rest == b.rest;
}

std::string Described(const Cut& cut) {
  return (cut.found ? "element " : "none ") + Quoted(cut.error) + " " +
         Quoted(std::string(cut.name)) + " " + Quoted(std::string(cut.attrText)) + " " +
         Quoted(std::string(cut.content)) + (cut.isValue ? " value " : " container ") +
         Quoted(std::string(cut.rest));
}

}  // namespace

std::string LoadDifference(const std::string& markup) {
  TXMLDoc expected;
  std::string expectedMessage;
  const bool expectedResult = LoadFromString(expected, markup, expectedMessage);
  TXMLDoc actual;
  // Starts non-empty so that a successful load which leaves the message untouched differs from the
  // reference, which clears it.
  std::string actualMessage = "left over";
  const bool actualResult = actual.LoadFromString(markup, actualMessage);
  if (actualResult != expectedResult || actualMessage != expectedMessage) {
    return "result " + std::to_string(actualResult) + " " + Quoted(actualMessage) + " instead of " +
           std::to_string(expectedResult) + " " + Quoted(expectedMessage);
  }
  return FirstDifference(expected, actual);
}

std::string CutDifference(std::string_view s) {
  for (;;) {
    const Cut expected = CutWith(ParseNextElement, s);
    const Cut actual = CutWith(TXMLDoc::ParseNextElement, s);
    if (!(actual == expected)) {
      return "cut " + Described(actual) + " instead of " + Described(expected);
    }
    // A throw leaves found false, so the loop also ends on an error that both parsers raised
    // alike.
    if (!expected.found) {
      return {};
    }
    s = expected.rest;
  }
}

}  // namespace quintrelo::reference
