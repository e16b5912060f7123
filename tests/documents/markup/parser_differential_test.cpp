// The parser reads each element once; these cases hold it to the reference
// copy of the parser that scanned every element's content again at each
// level, on realistic files, their damaged variants and random markup.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "documents/markup/markup_test_support.h"
#include "documents/markup/parser_comparison.h"

namespace quintrelo {
namespace {

using reference::CutDifference;
using reference::LoadDifference;

void ExpectSameAsReference(const std::string& markup) {
  ASSERT_EQ(LoadDifference(markup), "") << Quoted(markup);
  ASSERT_EQ(CutDifference(markup), "") << Quoted(markup);
}

std::vector<std::string> CorpusTexts() {
  std::vector<std::string> texts;
  for (const char* folder :
       {QUINTRELO_FUZZ_CORPUS_DIR "/markup", QUINTRELO_FUZZ_CORPUS_DIR "/model"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return texts;
}

// The pieces the parser treats specially, some more than others, and a few
// plain ones.
constexpr std::string_view kPieces[] = {
    "<",     ">",          "/",     "?",    "!",     " ",     "&",    "</",   "/>",     "<a>",
    "</a>",  "<b>",        "</b>",  "<a/>", "<a />", "</>",   "<>",   "<<",   ">>",     "<a x='1'>",
    "<?p?>", "<!-- c -->", "<?",    "?>",   "<!",    "&amp;", "&lt;", "&gt;", "&auml;", "&amp",
    "a",     "b",          "ALARM", "x",    "1",     "\t",    "\n",   ";",    "'",      "=",
};

class MarkupGenerator {
 public:
  explicit MarkupGenerator(std::uint32_t seed) : random_(seed) {}

  // Up to LENGTH pieces, cut off at a random byte now and then.
  std::string Pieces(std::uint32_t length) {
    std::string markup;
    for (std::uint32_t count = Below(length + 1); count > 0; --count) {
      markup += kPieces[Below(std::size(kPieces))];
    }
    return Below(4) == 0 ? markup.substr(0, Below(markup.size() + 1)) : markup;
  }

  // Pieces inside start tags nested about as deep as the parser allows,
  // then end tags and pieces; cut off now and then at a random byte or
  // around the 256th start tag, where the nesting becomes too deep.
  std::string Nested() {
    const std::uint32_t levels = 250 + Below(12);
    std::string markup;
    for (std::uint32_t level = 0; level < levels; ++level) {
      markup += "<e>";
    }
    markup += Pieces(30);
    for (std::uint32_t closed = Below(levels + 1); closed > 0; --closed) {
      markup += Below(8) == 0 ? Pieces(2) : "</e>";
    }
    markup += Pieces(10);
    switch (Below(4)) {
      case 0:
        return markup.substr(0, Below(markup.size() + 1));
      case 1:
        return markup.substr(0, 3 * 255 + Below(8));
      default:
        return markup;
    }
  }

  // TEXT with a few pieces inserted, bytes removed or bytes replaced.
  std::string Damaged(std::string text) {
    for (std::uint32_t edits = 1 + Below(4); edits > 0; --edits) {
      const std::size_t at = Below(text.size() + 1);
      switch (Below(3)) {
        case 0:
          text.insert(at, kPieces[Below(std::size(kPieces))]);
          break;
        case 1:
          text.erase(at, Below(8));
          break;
        default:
          text.replace(at, 1, kPieces[Below(std::size(kPieces))]);
      }
    }
    return text;
  }

 private:
  // The engine's output is fixed by the standard; distributions are not.
  std::uint32_t Below(std::size_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

  std::mt19937 random_;
};

TEST(ParserAgainstReference, AgreesOnTheCorpusAndEveryCutOfIt) {
  for (const std::string& text : CorpusTexts()) {
    for (std::size_t length = 0; length <= text.size(); ++length) {
      ExpectSameAsReference(text.substr(0, length));
    }
  }
}

TEST(ParserAgainstReference, AgreesOnARealisticFile) {
  std::ifstream in(QUINTRELO_TEST_DATA_DIR "/lha/alarm_100k.xml", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(text.size(), 100000u);
  ExpectSameAsReference(text);
}

TEST(ParserAgainstReference, AgreesOnDamagedCorpusFiles) {
  MarkupGenerator generator(20240601);
  const std::vector<std::string> texts = CorpusTexts();
  for (int round = 0; round < 500; ++round) {
    for (const std::string& text : texts) {
      ExpectSameAsReference(generator.Damaged(text));
    }
  }
}

TEST(ParserAgainstReference, AgreesOnRandomMarkup) {
  MarkupGenerator generator(4711);
  for (int round = 0; round < 20000; ++round) {
    ExpectSameAsReference(generator.Pieces(60));
  }
}

TEST(ParserAgainstReference, AgreesOnRandomMarkupNestedToTheLimit) {
  MarkupGenerator generator(1848);
  for (int round = 0; round < 300; ++round) {
    ExpectSameAsReference(generator.Nested());
  }
}

}  // namespace
}  // namespace quintrelo
