/*
 * Checks TXMLContent through a TXMLDoc root. Children keep insertion order and their kind, and
 * Clear and destruction free every subtree. FindNode resolves dotted paths with per-name
 * occurrence indexes. The readers turn a value node's text into a string, integer, bool or date,
 * or give defaults.
 */
#include "documents/markup/xml_content.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

TEST(XMLContent, AppendsChildrenInOrderWithTheirKinds) {
  TXMLDoc doc;
  EXPECT_EQ(doc.Name, "doc");
  EXPECT_EQ(doc.Count(), 0);

  TXMLValue& value = doc.AddValue("A", "text", "x='1'");
  TXMLContent& content = doc.AddContent("B", "y='2'");
  content.AddValue("C", "", "");

  ASSERT_EQ(doc.Count(), 2);
  // AddValue and AddContent return references to the stored nodes, so identity is checked by
  // address.
  EXPECT_EQ(&doc.Items(0), &value);
  EXPECT_EQ(&doc.Items(1), &content);
  EXPECT_EQ(value.Name, "A");
  EXPECT_EQ(value.Value, "text");
  EXPECT_EQ(value.AttrText, "x='1'");
  EXPECT_EQ(content.Name, "B");
  EXPECT_EQ(content.AttrText, "y='2'");
  EXPECT_EQ(content.Count(), 1);
  EXPECT_NE(dynamic_cast<const TXMLValue*>(&doc.Items(0)), nullptr);
  EXPECT_EQ(dynamic_cast<const TXMLContent*>(&doc.Items(0)), nullptr);
  EXPECT_NE(dynamic_cast<const TXMLContent*>(&doc.Items(1)), nullptr);
  EXPECT_EQ(dynamic_cast<const TXMLValue*>(&doc.Items(1)), nullptr);
}

// Writes its number into a shared log when it is freed.
class ProbeNode : public TXMLBase {
 public:
  ProbeNode(std::vector<int>& log, int number) : TXMLBase("P", ""), log_(log), number_(number) {}
  ~ProbeNode() override { log_.push_back(number_); }

 private:
  // This is a reference, so the log must outlive the node; each test therefore declares it before
  // the document.
  std::vector<int>& log_;
  int number_;
};

TEST(XMLContent, ClearFreesEverySubtreeInIndexOrder) {
  std::vector<int> freed;
  TXMLDoc doc;
  // Children is pushed to directly to place a probe, which is neither a value nor a container,
  // among ordinary nodes.
  doc.Children.push_back(std::make_unique<ProbeNode>(freed, 1));
  TXMLContent& inner = doc.AddContent("I", "");
  inner.Children.push_back(std::make_unique<ProbeNode>(freed, 2));
  inner.AddContent("J", "").Children.push_back(std::make_unique<ProbeNode>(freed, 3));
  doc.Children.push_back(std::make_unique<ProbeNode>(freed, 4));

  doc.Clear();

  // The inner container's probes 2 and 3 are freed before its later sibling 4, so a whole subtree
  // goes before the next child.
  EXPECT_EQ(freed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(doc.Count(), 0);
  doc.Clear();
  EXPECT_EQ(doc.Count(), 0);
}

TEST(XMLContent, FreeingADocumentFreesEveryNode) {
  std::vector<int> freed;
  {
    TXMLDoc doc;
    doc.AddContent("A", "").AddContent("B", "").Children.push_back(
        std::make_unique<ProbeNode>(freed, 1));
    doc.Children.push_back(std::make_unique<ProbeNode>(freed, 2));
  }
  EXPECT_EQ(freed, (std::vector<int>{1, 2}));
}

// doc: A="first" A="second" A{B="inner"} K="1" K{X="x"} C{D="d" D="d2"}
class FindNodeTest : public testing::Test {
 protected:
  // Members are initialized in declaration order, so doc, declared first, exists before the
  // references are bound to its new nodes.
  FindNodeTest()
      : firstA(doc.AddValue("A", "first", "")),
        secondA(doc.AddValue("A", "second", "")),
        thirdA(doc.AddContent("A", "")),
        innerB(thirdA.AddValue("B", "inner", "")),
        valueK(doc.AddValue("K", "1", "")),
        containerK(doc.AddContent("K", "")),
        containerC(doc.AddContent("C", "")) {
    containerK.AddValue("X", "x", "");
    firstD = &containerC.AddValue("D", "d", "");
    secondD = &containerC.AddValue("D", "d2", "");
  }

  TXMLDoc doc;
  TXMLValue& firstA;
  TXMLValue& secondA;
  TXMLContent& thirdA;
  TXMLValue& innerB;
  TXMLValue& valueK;
  TXMLContent& containerK;
  TXMLContent& containerC;
  const TXMLValue* firstD = nullptr;
  const TXMLValue* secondD = nullptr;
};

TEST_F(FindNodeTest, ResolvesSegmentsAndOccurrenceIndexes) {
  struct Case {
    std::string path;
    const TXMLBase* expected;
  };
  // The table fixes the path rules. An index counts same-name siblings of either kind, so A[2] is
  // the container, and an index past the last gives null. A negative index or an unreadable one
  // such as "1 " or "x" falls back to 0. Text after the digits, a missing ']' and a trailing dot
  // are ignored. Names are case-sensitive. "K.X" fails because K first resolves to the value node.
  // The path starts below the root, so "doc.A" finds nothing.
  const Case cases[] = {
      {"A", &firstA},
      {"A[0]", &firstA},
      {"A[1]", &secondA},
      {"A[2]", &thirdA},
      {"A[3]", nullptr},
      {"A[-1]", &firstA},
      {"A[-7]", &firstA},
      {"A[]", &firstA},
      {"A[x]", &firstA},
      {"A[1", &secondA},
      {"A[2", &thirdA},
      {"A[1]junk", &secondA},
      {"A[ 1]", &secondA},
      {"A[$2]", &thirdA},
      {"A[1 ]", &firstA},
      {"A[2].B", &innerB},
      {"A[2].", &thirdA},
      {"A.", &firstA},
      {"A.B", nullptr},
      {"A[2].B.", &innerB},
      {"A[2].Z", nullptr},
      {"K.X", nullptr},
      {"K[1].X", &containerK.Items(0)},
      {"C.D[1]", secondD},
      {"C.D", firstD},
      {"a", nullptr},
      {"c.D", nullptr},
      {"Z", nullptr},
      {"", nullptr},
      {"doc.A", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(doc.FindNode(c.path), c.expected) << '"' << c.path << '"';
  }
}

TEST_F(FindNodeTest, ResolvesFromAnyContainer) {
  EXPECT_EQ(thirdA.FindNode("B"), &innerB);
  EXPECT_EQ(containerC.FindNode("D[1]"), secondD);
  // Paths are relative to the container FindNode is called on, and A is not a child of C.
  EXPECT_EQ(containerC.FindNode("A"), nullptr);
}

TEST(XMLContentReaders, ReadTheTextOfAValueNode) {
  struct Case {
    std::string value;
    std::int32_t integer;
    bool flag;
  };
  // ReadInteger accepts leading blanks and a sign, but not trailing blanks. The $, 0x, % and &
  // prefixes read hex, hex, binary and octal, so "%101" is 5 and "&17" is 15. Values past
  // INT32_MAX give 0. A 255-character text still reads, while a 256-character one gives 0.
  // ReadBool is true only above zero.
  const Case cases[] = {
      {" x ", 0, false},
      {"1", 1, true},
      {"7", 7, true},
      {" 7", 7, true},
      {"7 ", 0, false},
      {"", 0, false},
      {"\t-12", -12, false},
      {"-1", -1, false},
      {"0", 0, false},
      {"2", 2, true},
      {"ja", 0, false},
      {"+0x10", 16, true},
      {"$1F", 31, true},
      {"%101", 5, true},
      {"&17", 15, true},
      {"2147483647", 2147483647, true},
      {"2147483648", 0, false},
      {"-2147483648", INT32_MIN, false},
      {"12a", 0, false},
      {"- 5", 0, false},
      {std::string(254, '0') + "7", 7, true},
      {std::string(255, '0') + "7", 0, false},
  };
  for (const Case& c : cases) {
    TXMLDoc doc;
    doc.AddValue("V", c.value, "");
    // Preset to "stale" to show that ReadString overwrites the text.
    std::string text = "stale";
    doc.ReadString("V", text);
    EXPECT_EQ(text, c.value);
    EXPECT_EQ(doc.ReadInteger("V"), c.integer) << '"' << c.value << '"';
    EXPECT_EQ(doc.ReadBool("V"), c.flag) << '"' << c.value << '"';
  }
}

TEST(XMLContentReaders, GiveTheirDefaultsWithoutAValueNode) {
  TXMLDoc doc;
  doc.AddValue("M", "1", "");
  doc.AddValue("M", "2", "");
  doc.AddContent("C", "").AddValue("V", "5", "");

  struct Case {
    std::string path;
    std::string text;
    std::int32_t integer;
  };
  // A missing path, an occurrence past the last, or a container all give empty text and 0.
  const Case cases[] = {
      {"M[1]", "2", 2}, {"C.V", "5", 5}, {"M[2]", "", 0}, {"C", "", 0},
      {"C.W", "", 0},   {"M.V", "", 0},  {"Z", "", 0},
  };
  for (const Case& c : cases) {
    std::string text = "stale";
    doc.ReadString(c.path, text);
    EXPECT_EQ(text, c.text) << c.path;
    EXPECT_EQ(doc.ReadInteger(c.path), c.integer) << c.path;
    EXPECT_EQ(doc.ReadBool(c.path), c.integer > 0) << c.path;
  }
}

TEST(XMLContentReaders, ReadDateWithoutDayCheck) {
  TXMLDoc doc;
  doc.AddValue("D1", "31.02.09", "");
  doc.AddValue("D2", "1.3.2024", "");
  doc.AddValue("D3", " 05.11.98", "");
  doc.AddValue("D4", "kein Datum", "");
  doc.AddValue("D5", "", "");
  doc.AddValue("D6", "32.01.09", "");
  doc.AddContent("C", "").AddValue("D", "01.01.01", "");

  struct Case {
    std::string path;
    TDatum expected;
  };
  // 31.02 is accepted while 32.01 is not. A four-digit year keeps its last two digits, so 2024
  // gives 24, and a leading blank is accepted. Anything unreadable or missing gives ZeroDatum.
  const Case cases[] = {
      {"D1", {31, 2, 9}}, {"D2", {1, 3, 24}},   {"D3", {5, 11, 98}}, {"D4", ZeroDatum},
      {"D5", ZeroDatum},  {"D6", ZeroDatum},    {"C", ZeroDatum},    {"C.D", {1, 1, 1}},
      {"Z", ZeroDatum},   {"D1[1]", ZeroDatum},
  };
  for (const Case& c : cases) {
    // Preset to 9.9.9 so that a reader leaving D untouched is caught.
    TDatum d{9, 9, 9};
    doc.ReadDate(c.path, d);
    EXPECT_EQ(d, c.expected) << c.path;
  }
}

TEST(XMLContentReaders, ReadDatePassesOnTheConversionError) {
  TXMLDoc doc;
  // A trailing blank makes the conversion throw EConvertError, which is passed on with D
  // unchanged, unlike unreadable text, which yields ZeroDatum.
  doc.AddValue("D", "01.02.09 ", "");
  TDatum d{9, 9, 9};
  EXPECT_THROW(doc.ReadDate("D", d), EConvertError);
  EXPECT_EQ(d, (TDatum{9, 9, 9}));
}

}  // namespace
}  // namespace quintrelo
