/*
 * Tests TXMLDoc's markup parser: LoadFromString over a table of forgiving inputs, its limits on
 * nesting depth and on element count, and the two steps StripProlog and ParseNextElement called on
 * their own. Each load is compared with an expected tree written in DescribeChildren's notation,
 * and reference::LoadDifference must find no difference for the same markup. A failed load must
 * still keep the elements parsed before the failure and set errMsg to that step's message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "documents/markup/markup_test_support.h"
#include "documents/markup/parser_comparison.h"
#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

constexpr const char* kHeader = "Header wurde nicht beendet";
constexpr const char* kComment = "Kommentar wurde nicht beendet";
constexpr const char* kTag = "Tag wurde nicht beendet";
constexpr const char* kTooDeep = "Tags sind zu tief verschachtelt";
constexpr const char* kTooMany = "Es sind zu viele Tags vorhanden";

// The tree notation: name="value" for a value node, name{...} for an element with children, and
// the attribute text in brackets exactly as written.
struct LoadCase {
  std::string markup;
  std::string tree;
  std::string error;  // empty when the load succeeds
};

void ExpectLoad(const LoadCase& c) {
  TXMLDoc doc;
  // Seeded with "stale", so a successful load must set errMsg to the empty string.
  std::string errMsg = "stale";
  const bool ok = doc.LoadFromString(c.markup, errMsg);
  EXPECT_EQ(ok, c.error.empty()) << c.markup;
  EXPECT_EQ(errMsg, c.error) << c.markup;
  EXPECT_EQ(DescribeChildren(doc), c.tree) << c.markup;
  EXPECT_EQ(reference::LoadDifference(c.markup), "") << c.markup;
}

TEST(LoadFromString, ParsesTheForgivingGrammar) {
  // Rules these cases fix: a tag ends at its first '>', even inside quotes; text beside child
  // elements is dropped; closing tag names are not matched; only a comment before the first
  // element is stripped, and a later one becomes an element named "!--" holding what follows.
  const LoadCase cases[] = {
      {"<a/>", R"(a="")", ""},
      {"<a />", R"(a="")", ""},
      {"<a></a>", R"(a="")", ""},
      {"<a>", R"(a="")", ""},
      {"<a>abc", R"(a="abc")", ""},
      {"<a>x<", R"(a="x<")", ""},
      {"<a><a>1</a></a>", R"(a{a="1"})", ""},
      {"<a>1</b>", R"(a="1")", ""},
      {"<a> x </a>", R"(a=" x ")", ""},
      {"<a>x<b>1</b>y</a>", R"(a{b="1"})", ""},
      {"<a x='1' y='2'>v</a>", R"(a[x='1' y='2']="v")", ""},
      {"<a>x > y</a>", R"(a="x > y")", ""},
      {"<a x='1>2'>v</a>", R"(a[x='1]="2'>v")", ""},
      {"<a>x/>y</a><b>2</b>", R"(a="x/>" b="2")", ""},
      {"</x>", R"(/x="")", ""},
      {"<?xml version='1.0'?><!-- c --><a>1</a>", R"(a="1")", ""},
      {"<a>1</a><!-- c --><b>2</b>", R"(a="1" !--[c --]{b="2"})", ""},
      {"", "", ""},
      {"no markup here", "", ""},
      {"<?p?><!-- one --><!-- two --><a>1</a>", R"(!--[two --]{a="1"})", ""},
      {"<!-- c --><a>1</a>", R"(a="1")", ""},
      {"<r><a>1</x><b>2</y></z><c/>", R"(r{a="1" b="2"} c="")", ""},
      {"<a x='1'/>", R"(a[x='1']="")", ""},
      {"<  a   x='1'  y  >v</a>", R"(a[x='1'  y]="v")", ""},
      {"<a\tb>1</a>", "a\tb=\"1\"", ""},
      {"<a>\t1\r\n</a>", "a=\"\t1\r\n\"", ""},
      {"lead<a>1</a>between<b>2</b>tail", R"(a="1" b="2")", ""},
      {"<a t='&amp;'>&lt;b&gt;x&lt;/b&gt;</a>", R"(a[t='&amp;']="<b>x</b>")", ""},
      {"<&amp;>1</&amp;>", R"(&amp;="1")", ""},
      {"<a>M&uuml;ller</a>", "a=\"M\xFCller\"", ""},
      {"x>y<a>1</a>", R"(a="1")", ""},
      {"/>/><a>1</a>", R"(a="1")", ""},
      {"<", "", kHeader},
      {"x<y", "", kHeader},
      {"a>b<c", "", kHeader},
      {"<?p?><a", "", kComment},
      {"<a>1</a><b", R"(a="1")", kTag},
      {"<r><a>1</a><b", R"(r{a="1"})", kTag},
  };
  for (const LoadCase& c : cases) {
    ExpectLoad(c);
  }
}

// Plain text is passed over in steps of several bytes: every tag byte must
// still be seen wherever it falls.
TEST(LoadFromString, FindsTagsAfterPlainTextOfAnyLength) {
  // For length 2 the markup is <a>xx<b>xx</b>xx<c/>xx</a><d>xx/>xx</d>, which must give a{b="xx"
  // c=""} d="xx/>xx"; the 18 lengths shift every tag through 18 offsets.
  for (std::size_t length = 0; length <= 17; ++length) {
    const std::string t(length, 'x');
    ExpectLoad({"<a>" + t + "<b>" + t + "</b>" + t + "<c/>" + t + "</a><d>" + t + "/>" + t + "</d>",
                "a{b=\"" + t + "\" c=\"\"} d=\"" + t + "/>\"", ""});
  }
}

// A failed load leaves a message behind; the next successful load must clear it and hold only the
// new tree.
TEST(LoadFromString, ReplacesTheEarlierContentAndMessage) {
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_FALSE(doc.LoadFromString("<a>1</a><b", errMsg));
  EXPECT_EQ(errMsg, kTag);
  EXPECT_TRUE(doc.LoadFromString("<c>2</c>", errMsg));
  EXPECT_EQ(errMsg, "");
  EXPECT_EQ(DescribeChildren(doc), R"(c="2")");
}

// N elements, each inside the one before; the innermost holds the text 1.
std::string NestedMarkup(int levels) {
  // NestedMarkup(3) gives <e><e><v>1</v></e></e>: levels - 1 containers around one value, so the
  // depth equals levels.
  std::string markup;
  for (int i = 1; i < levels; ++i) {
    markup += "<e>";
  }
  markup += "<v>1</v>";
  for (int i = 1; i < levels; ++i) {
    markup += "</e>";
  }
  return markup;
}

// The number of element levels below CONTENT.
int NestingDepth(const TXMLContent& content) {
  // A value child counts as one level, a container as one plus its own depth, and an empty
  // container, whose loop never runs, as one.
  int deepest = 0;
  for (std::int32_t i = 0; i < content.Count(); ++i) {
    const auto* child = dynamic_cast<const TXMLContent*>(&content.Items(i));
    deepest = std::max(deepest, child == nullptr ? 1 : 1 + NestingDepth(*child));
  }
  return deepest;
}

// 256 is the deepest nesting accepted; one level more fails with kTooDeep.
TEST(LoadFromString, AcceptsElementsNested256Deep) {
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_TRUE(doc.LoadFromString(NestedMarkup(256), errMsg));
  EXPECT_EQ(errMsg, "");
  EXPECT_EQ(NestingDepth(doc), 256);
}

TEST(LoadFromString, FailsOnDeeperNestingAndKeepsWhatItParsed) {
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_FALSE(doc.LoadFromString(NestedMarkup(257), errMsg));
  EXPECT_EQ(errMsg, kTooDeep);
  // 256 containers, the innermost one still empty.
  EXPECT_EQ(NestingDepth(doc), 256);
}

// 20000 unclosed tags: the depth limit must end the parse with kTooDeep long before that many
// levels are built.
TEST(LoadFromString, FailsOnAHostileNestingWithoutExhaustingTheStack) {
  std::string markup;
  for (int i = 0; i < 20000; ++i) {
    markup += "<e>";
  }
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_FALSE(doc.LoadFromString(markup, errMsg));
  EXPECT_EQ(errMsg, kTooDeep);
}

// COUNT elements: a container around COUNT - 1 values, the last one named w.
std::string ValuesInAContainer(std::int32_t count) {
  // Count 4 gives <r><v/><v/><w>1</w></r>: r, two v and w; the reserve of 4 * count + 8 bytes
  // holds the whole text.
  std::string markup = "<r>";
  markup.reserve(4 * static_cast<std::size_t>(count) + 8);
  for (std::int32_t i = 2; i < count; ++i) {
    markup += "<v/>";
  }
  return markup + "<w>1</w></r>";
}

TEST(LoadFromString, KeepsAtMostMaxElementsAndFailsAtTheNext) {
  // With kMax elements r keeps kMax - 1 children, the last one w; with kMax + 1 the element past
  // the limit is w, so r still keeps kMax - 1 children, the last a v, and the load fails with
  // kTooMany.
  constexpr std::int32_t kMax = TXMLDoc::MaxElements;
  const struct {
    std::int32_t elements;
    std::string error;
    std::string lastKept;
  } cases[] = {
      {kMax, "", "w"},
      {kMax + 1, kTooMany, "v"},
  };
  for (const auto& c : cases) {
    TXMLDoc doc;
    std::string errMsg;
    EXPECT_EQ(doc.LoadFromString(ValuesInAContainer(c.elements), errMsg), c.error.empty())
        << c.elements;
    EXPECT_EQ(errMsg, c.error) << c.elements;
    ASSERT_EQ(doc.Count(), 1) << c.elements;
    const auto& container = dynamic_cast<const TXMLContent&>(doc.Items(0));
    ASSERT_EQ(container.Count(), kMax - 1) << c.elements;
    EXPECT_EQ(container.Items(kMax - 2).Name, c.lastKept) << c.elements;
  }
}

// StripProlog removes at most one <?...?> and then one <!...> before the first other tag, keeps
// any text around them, and returns false when no tag is left.
TEST(StripProlog, RemovesOneInstructionThenOneCommentAtTheFirstTag) {
  struct Case {
    std::string text;
    bool result;
    std::string stripped;
  };
  const Case cases[] = {
      {"no tag", false, "no tag"},
      {"<?xml v?><!-- c --><a/>", true, "<a/>"},
      {"lead<?p?>mid<!--c-->tail<a/>", true, "leadmidtail<a/>"},
      {"<?p><a/>", true, "<?p><a/>"},
      {"<p?><a/>", true, "<p?><a/>"},
      {"<!--c--><?p?><a/>", true, "<?p?><a/>"},
      {"<!DOCTYPE x><a/>", true, "<a/>"},
      {"<a/><?p?><!--c-->", true, "<a/><?p?><!--c-->"},
      {"<?p?>", false, ""},
      {"<?p?>text", false, "text"},
      {"<?>", false, ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // The order is fixed: a comment before the instruction leaves the instruction in place, as in
    // <!--c--><?p?><a/>.
    EXPECT_EQ(TXMLDoc::StripProlog(text), c.result) << c.text;
    EXPECT_EQ(text, c.stripped) << c.text;
  }
}

// Unended parts are reported by throwing EXML; "<?p?><a" counts as an unended comment, the same
// message LoadFromString gives for it.
TEST(StripProlog, ReportsAnUnendedHeaderOrComment) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"<", kHeader},        {"<?xml", kHeader},        {"x>y<z", kHeader},
      {"<?p?><a", kComment}, {"<?p?><!-- c", kComment},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    try {
      TXMLDoc::StripProlog(text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EXML& e) {
      EXPECT_EQ(e.Message(), c.message) << c.text;
    }
  }
}

TEST(ParseNextElement, CutsTheFirstElementOffTheFront) {
  struct Case {
    std::string_view text;
    std::string_view name;
    std::string_view attrText;
    std::string_view content;
    bool isValue;
    std::string_view rest;
  };
  // Content runs to the element's closing tag, or to the end when none follows, and s is left just
  // past it; isValue says whether that content holds no child element.
  const Case cases[] = {
      {"<a x='1'>v</a>rest<b/>", "a", "x='1'", "v", true, "rest<b/>"},
      {"<a><b>1</b></a><c/>", "a", "", "<b>1</b>", false, "<c/>"},
      {"<a>abc", "a", "", "abc", true, ""},
      {"<a/>tail", "a", "", "", true, "tail"},
      {"text<a />tail", "a", "", "", true, "tail"},
      {"<a>x/>y</a><b>2</b>", "a", "", "x/>", true, "<b>2</b>"},
      {"<a>1</b", "a", "", "1", true, ""},
      {"<a><b/></a>", "a", "", "<b/>", false, ""},
      {"<a>1</a >z", "a", "", "1", true, "z"},
  };
  for (const Case& c : cases) {
    std::string_view s = c.text;
    std::string_view name;
    std::string_view attrText;
    std::string_view content;
    // Starts as the opposite of the expected value, so the check proves that the call writes
    // isValue.
    bool isValue = !c.isValue;
    ASSERT_TRUE(TXMLDoc::ParseNextElement(name, attrText, s, content, isValue)) << c.text;
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(attrText, c.attrText) << c.text;
    EXPECT_EQ(content, c.content) << c.text;
    EXPECT_EQ(isValue, c.isValue) << c.text;
    EXPECT_EQ(s, c.rest) << c.text;
    // reference::CutDifference must also find no difference between this cut and the reference
    // parser's.
    EXPECT_EQ(reference::CutDifference(c.text), "") << c.text;
  }
}

// Without a '<' the call returns false and writes none of its outputs, not even s.
TEST(ParseNextElement, LeavesEverythingAloneWithoutATag) {
  std::string_view s = "only text >";
  std::string_view name = "n";
  std::string_view attrText = "t";
  std::string_view content = "c";
  bool isValue = false;
  EXPECT_FALSE(TXMLDoc::ParseNextElement(name, attrText, s, content, isValue));
  EXPECT_EQ(s, "only text >");
  EXPECT_EQ(name, "n");
  EXPECT_EQ(attrText, "t");
  EXPECT_EQ(content, "c");
  EXPECT_FALSE(isValue);
}

}  // namespace
}  // namespace quintrelo
