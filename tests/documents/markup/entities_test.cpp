/*
 * Checks that DecodeEntities replaces exactly ten named entities in a single pass and leaves every
 * other ampersand sequence as written: numeric forms, &quot;, capitals and names without a
 * semicolon.
 */
#include "documents/markup/entities.h"

#include <gtest/gtest.h>

#include <string>

namespace quintrelo {
namespace {

TEST(DecodeEntities, DecodesTheTenNamesOnceAndLeavesTheRest) {
  struct Case {
    std::string text;
    std::string decoded;
  };
  // A replacement's output is not scanned again, so &amp;lt; gives &lt;, and a lone & never
  // swallows the entity after it: &&lt;; gives &<;.
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"&amp;&lt;&gt;&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;",
       "&<>\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},
      {"&amp;lt;", "&lt;"},
      {"&amp;amp;", "&amp;"},
      {"&lt;b&gt;", "<b>"},
      {"&Auml;", "\xC4"},
      {"Stra&szlig;e",
       "Stra\xDF"
       "e"},
      {"M&uuml;ller &amp; S&ouml;hne", "M\xFCller & S\xF6hne"},
      {"&quot;", "&quot;"},
      {"&#228;", "&#228;"},
      {"&amp", "&amp"},
      {"&AMP;", "&AMP;"},
      {"&szlig", "&szlig"},
      {"a&", "a&"},
      {"&", "&"},
      {"&&amp;", "&&"},
      {"&&lt;;", "&<;"},
      {"x&lt;&", "x<&"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeEntities(c.text), c.decoded) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace quintrelo
