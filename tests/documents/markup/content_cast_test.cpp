/*
 * Checks that ContentCast throws EInvalidCast for every value node, whether written as an empty
 * pair, self-closing or with text, and hands back the very same node for an element with children,
 * and for the document itself.
 */
#include "documents/markup/content_cast.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/markup/xml_doc.h"
#include "tools/errors/errors.h"

namespace quintrelo {
namespace {

TEST(ContentCast, PassesContainersAndRefusesValueNodes) {
  TXMLDoc doc;
  std::string errMsg;
  ASSERT_TRUE(
      doc.LoadFromString("<EMPTY></EMPTY><CLOSED/><TEXT>x</TEXT><LIST><ITEM/></LIST>", errMsg));
  ASSERT_EQ(doc.Count(), 4);

  for (std::int32_t index = 0; index < 3; ++index) {
    try {
      ContentCast(doc.Items(index));
      ADD_FAILURE() << doc.Items(index).Name << " passed as a container";
    } catch (const EInvalidCast& e) {
      EXPECT_EQ(e.Message(), "Invalid type cast");
    }
  }
  const TXMLContent& list = ContentCast(doc.Items(3));
  EXPECT_EQ(&list, &doc.Items(3));
  EXPECT_EQ(ContentCast(doc).Count(), 4);
}

}  // namespace
}  // namespace quintrelo
