#include "documents/markup/xml_doc.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "documents/container/container_fixtures.h"
#include "documents/container/rup_file.h"
#include "documents/markup/markup_test_support.h"
#include "support/temp_dir.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {
namespace {

using test_support::DefaultContainerKeyTest;
using test_support::ReadContainer;
using test_support::TempDir;
using test_support::WriteFile;

const std::string kCallersMessage = "vom Aufrufer";
// What the document holds before each load.
const std::string kEarlierMarkup = "<ALT>1</ALT>";
const std::string kEarlierTree = "ALT=\"1\"";

struct Loaded {
  bool result;
  std::string errMsg;
  std::string tree;
};

// Loads FILENAME into a document that holds the earlier tree, with the
// caller's message going in.
Loaded LoadFile(const std::string& fileName) {
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_TRUE(doc.LoadFromString(kEarlierMarkup, errMsg));
  errMsg = kCallersMessage;
  const bool result = doc.LoadFromFile(fileName, errMsg);
  return {result, errMsg, DescribeChildren(doc)};
}

std::string TreeOf(const std::string& markup) {
  TXMLDoc doc;
  std::string errMsg;
  EXPECT_TRUE(doc.LoadFromString(markup, errMsg)) << errMsg;
  return DescribeChildren(doc);
}

struct LoadCase {
  const char* what;
  std::string content;
  bool result;
  std::string errMsg;
  std::string tree;
};

void ExpectOutcomes(const std::vector<LoadCase>& cases) {
  const TempDir dir;
  const std::string fileName = dir.Path() + "/alarm.rup";
  for (const LoadCase& c : cases) {
    WriteFile(fileName, c.content);
    const Loaded loaded = LoadFile(fileName);
    EXPECT_EQ(loaded.result, c.result) << c.what;
    EXPECT_EQ(loaded.errMsg, c.errMsg) << c.what;
    EXPECT_TRUE(loaded.tree == c.tree) << c.what << ": " << loaded.tree.substr(0, 200);
  }
}

TEST(LoadFromFile, CancelledReadLeavesTheDocumentAndSaysSo) {
  const TempDir dir;
  int asked = 0;
  const MessageDlgHandler previous =
      SetMessageDlgHandler([&asked](const MessageDlgRequest& request) {
        ++asked;
        EXPECT_EQ(request.Caption, "Fehler beim Lesezugriff");
        return mrCancel;
      });
  const Loaded loaded = LoadFile(dir.Path() + "/alarm.rup");
  SetMessageDlgHandler(previous);

  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(loaded.result);
  EXPECT_EQ(loaded.errMsg, "Das Laden der Datei war nicht erfolgreich.");
  EXPECT_EQ(loaded.tree, kEarlierTree);
}

TEST(LoadFromFile, ParsesAnyTextThatIsNoContainerAsMarkup) {
  ExpectOutcomes({
      {"empty file", "", true, "", ""},
      {"markup", "<a>1</a>", true, "", "a=\"1\""},
      {"shorter than the magic", "RUP1.", true, "", ""},
      {"magic in small letters", "rup1.0<a>1</a>", true, "", "a=\"1\""},
      {"markup that does not parse", "<a>1</a><b", false, "Tag wurde nicht beendet", "a=\"1\""},
  });
}

// On sparse files: 64 MiB is the longest text the decoder gives, and a
// container may be several times larger than its text, but a payload of
// 1 GiB is far beyond what a writer makes of 64 MiB.
TEST(LoadFromFile, RefusesAFileTooLargeForItsKindBeforeReadingIt) {
  constexpr std::int64_t k64MiB = std::int64_t{64} << 20;
  constexpr std::int64_t kTebibyte = std::int64_t{1} << 40;
  const std::string textTooLarge = "Datei ist zu gro\xC3\x9F (mehr als 64 MiB Text)";
  const std::string containerTooLarge =
      "Container ist zu gro\xC3\x9F f\xC3\xBCr h\xC3\xB6"
      "chstens 64 MiB Text";
  struct SizeCase {
    const char* what;
    std::string head;
    std::int64_t size;
    bool result;
    std::string errMsg;
    std::string tree;
  };
  const SizeCase cases[] = {
      {"plain text at the limit", "<a>1</a>", k64MiB, true, "", "a=\"1\""},
      {"plain text a byte above", "<a>1</a>", k64MiB + 1, false, textTooLarge, kEarlierTree},
      {"plain text of a tebibyte", "<a>1</a>", kTebibyte, false, textTooLarge, kEarlierTree},
      // Read, and then refused by its header: its payload length field is 0.
      {"container larger than the text limit", "RUP1.0", k64MiB + 1, false,
       "L\xC3\xA4nge des Datenelements ist nicht korrekt", kEarlierTree},
      {"container a byte above the largest a writer makes", "RUP1.0", TRUPFile::MaxFileSize + 1,
       false, containerTooLarge, kEarlierTree},
      {"container with a payload of 1 GiB", "RUP1.0", 32 + (std::int64_t{1} << 30), false,
       containerTooLarge, kEarlierTree},
      {"container of a tebibyte", "RUP1.0", kTebibyte, false, containerTooLarge, kEarlierTree},
  };
  const TempDir dir;
  const std::string fileName = dir.Path() + "/alarm.rup";
  for (const SizeCase& c : cases) {
    test_support::WriteSparseFile(fileName, c.head, c.size);
    const Loaded loaded = LoadFile(fileName);
    EXPECT_EQ(loaded.result, c.result) << c.what;
    EXPECT_EQ(loaded.errMsg, c.errMsg) << c.what;
    EXPECT_EQ(loaded.tree, c.tree) << c.what;
  }
}

// Counts the opens of one file while it lives.
class OpenCounter {
 public:
  explicit OpenCounter(const std::string& fileName)
      : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Closes are watched too: the kernel merges an event into an equal one
    // just before it.
    EXPECT_GE(inotify_add_watch(events_, fileName.c_str(), IN_OPEN | IN_CLOSE), 0);
  }
  ~OpenCounter() { close(events_); }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  int Opens() const {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(events_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens;
  }

 private:
  int events_;
};

// The first bytes that tell the kind of file and the rest come from one
// open, so that a file replaced in between cannot mix the two.
TEST(LoadFromFile, OpensTheFileOncePerRead) {
  const TempDir dir;
  const std::string fileName = dir.Path() + "/alarm.rup";
  const struct {
    const char* what;
    std::string content;
    std::int64_t size;
  } cases[] = {
      {"markup", "<a>1</a>", 8},
      {"container", "RUP1.0" + std::string(26, '\0'), 32},
      {"plain text too large", "<a>1</a>", (std::int64_t{64} << 20) + 1},
      {"container too large", "RUP1.0", TRUPFile::MaxFileSize + 1},
  };
  for (const auto& c : cases) {
    test_support::WriteSparseFile(fileName, c.content, c.size);
    const OpenCounter counter(fileName);
    LoadFile(fileName);
    EXPECT_EQ(counter.Opens(), 1) << c.what;
  }
}

using LoadContainerFromFile = DefaultContainerKeyTest;

TEST_F(LoadContainerFromFile, GivesEachOutcomeOfTheUnpacking) {
  ExpectOutcomes({
      {"container", ReadContainer("alarm_100k.rup"), true, "",
       TreeOf(test_support::ReadLhaOriginal("alarm_100k.xml"))},
      {"empty payload", ReadContainer("empty_payload.rup"), true, "", ""},
      {"premature end", ReadContainer("first_length_past_end.rup"), false,
       "Dateiende wurde vorzeitig erreicht", kEarlierTree},
      {"wrong payload length", ReadContainer("byte_appended.rup"), false,
       "L\xC3\xA4nge des Datenelements ist nicht korrekt", kEarlierTree},
      {"decoder fails", ReadContainer("length_over_64mib.rup"), false, "Error during decompression",
       kEarlierTree},
      {"digest mismatch", ReadContainer("digest_one_byte_off.rup"), false, kCallersMessage,
       kEarlierTree},
  });
}

// The largest container a writer makes, its payload zeros: deciphered, its
// stream announces more text than the decoder takes.
TEST_F(LoadContainerFromFile, RefusesAContainerAtTheSizeLimitByItsStream) {
  const std::int64_t payloadSize = (TRUPFile::MaxFileSize - 32) / 8 * 8;
  // Magic, digest, two empty header strings, then the payload's length.
  std::string head = "RUP1.0" + std::string(22, '\0');
  for (int i = 0; i < 4; ++i) {
    head.push_back(static_cast<char>(payloadSize >> (8 * i)));
  }
  const TempDir dir;
  const std::string fileName = dir.Path() + "/alarm.rup";
  test_support::WriteSparseFile(fileName, head, 32 + payloadSize);
  const Loaded loaded = LoadFile(fileName);
  EXPECT_FALSE(loaded.result);
  EXPECT_EQ(loaded.errMsg, "Error during decompression");
  EXPECT_EQ(loaded.tree, kEarlierTree);
}

// As a container it fails its digest test; its digest bytes hold no '<', so
// as markup it is a text without elements.
TEST_F(LoadContainerFromFile, ChangingAnyByteOfTheMagicMakesItPlainText) {
  const std::string container = ReadContainer("empty_payload_other_digest.rup");
  std::vector<LoadCase> cases = {{"container", container, false, kCallersMessage, kEarlierTree}};
  for (std::size_t i = 0; i < 6; ++i) {
    std::string changed = container;
    changed[i] = static_cast<char>(changed[i] ^ 0x01);
    cases.push_back({"magic byte changed", changed, true, "", ""});
  }
  ExpectOutcomes(cases);
}

// The demo for users must stay readable: its container holds exactly the
// readable markup beside it.
TEST_F(LoadContainerFromFile, ExampleAlarmFileHoldsTheExampleMarkup) {
  const std::string examples = std::string(QUINTRELO_TEST_DATA_DIR) + "/../../examples/";
  TXMLDoc doc;
  std::string errMsg;
  ASSERT_TRUE(doc.LoadFromFile(examples + "alarm.rup", errMsg)) << errMsg;
  EXPECT_EQ(errMsg, "");
  EXPECT_EQ(DescribeChildren(doc), TreeOf(test_support::ReadFile(examples + "alarm.xml")));

  ASSERT_EQ(doc.Count(), 1);
  const auto& alarm = dynamic_cast<const TXMLContent&>(doc.Items(0));
  EXPECT_EQ(alarm.Name, "ALARM");
  EXPECT_EQ(alarm.ReadInteger("VERSION"), 1);
  std::string bez;
  alarm.ReadString("MANDANT.BEZ", bez);
  EXPECT_EQ(bez, "Familie M\xFCller");
  alarm.ReadString("MANDANT[2].BEZ", bez);
  EXPECT_EQ(bez, "Verein Gartenfreunde e.V.");
}

}  // namespace
}  // namespace quintrelo
