/*
 * Parses markup for the tests; a parse failure is recorded with the parser's message, but the
 * document is still returned.
 */
#include "alarms/model/model_test_support.h"

#include <gtest/gtest.h>

namespace quintrelo::test_support {

std::unique_ptr<TXMLDoc> ParseMarkup(const std::string& markup) {
  auto doc = std::make_unique<TXMLDoc>();
  std::string errMsg;
  EXPECT_TRUE(doc->LoadFromString(markup, errMsg)) << errMsg;
  return doc;
}

}  // namespace quintrelo::test_support
