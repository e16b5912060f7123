/*
 * Tests ReadWholeFile, which reads a file byte for byte into text and sets ok. When the file
 * cannot be read, it shows an error dialog with Retry and Cancel through the message-dialog
 * handler and tries again. This repeats until the answer is mrCancel; then ok is false and text is
 * empty. ScriptedAnswerer supplies the answers in order and records each request. A file above the
 * size limit raises EFileTooLarge at once, with no dialog.
 */
#include "tools/files/wholefile.h"

#include <gtest/gtest.h>

#include "support/scripted_answerer.h"
#include "support/temp_dir.h"
#include "tools/errors/errors.h"
#include "tools/files/messagedlg.h"

namespace quintrelo {
namespace {

using test_support::ScriptedAnswerer;
using test_support::TempDir;
using test_support::WriteFile;

TEST(ReadWholeFile, ReadsEveryByteAsItIs) {
  const TempDir dir;
  // The explicit length of 15 keeps the embedded zero byte. Non-ASCII bytes and CR LF are
  // included, so any conversion would show.
  const std::string bytes("\xEF\xBB\xBFline\r\n\0\xFC end", 15);
  WriteFile(dir.Path() + "/a.rup", bytes);
  // No answers are scripted; Asked() must stay empty, proving no dialog was shown.
  ScriptedAnswerer answerer({});
  bool ok = false;
  // text starts non-empty so the test sees that it is replaced, not appended to.
  std::string text = "stale";
  ReadWholeFile(dir.Path() + "/a.rup", ok, text);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, bytes);
  EXPECT_TRUE(answerer.Asked().empty());
}

TEST(ReadWholeFile, EmptyFileIsReadWithoutDialog) {
  const TempDir dir;
  WriteFile(dir.Path() + "/empty", "");
  ScriptedAnswerer answerer({});
  bool ok = false;
  std::string text = "stale";
  ReadWholeFile(dir.Path() + "/empty", ok, text);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(answerer.Asked().empty());
}

TEST(ReadWholeFile, MissingFileAsksUntilCancelAndNamesTheFileVerbatim) {
  const TempDir dir;
  // The name holds spaces and a non-ASCII byte, and must appear in the message unchanged.
  const std::string name = dir.Path() + "/mit Leer zeichen \xFC.rup";
  // Any answer but Cancel is another attempt.
  ScriptedAnswerer answerer({mrRetry, mrNone, mrOk, mrCancel});
  bool ok = true;
  std::string text = "stale";
  ReadWholeFile(name, ok, text);
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, "");
  // Four requests: each of the three answers other than mrCancel leads to another attempt, and the
  // fourth answer ends it.
  ASSERT_EQ(answerer.Asked().size(), 4u);
  for (const MessageDlgRequest& request : answerer.Asked()) {
    EXPECT_EQ(request.Caption, "Fehler beim Lesezugriff");
    EXPECT_EQ(request.Text, "Die Datei \"" + name + "\" kann nicht gelesen werden.");
    EXPECT_EQ(request.DlgType, mtError);
    EXPECT_EQ(request.Buttons, MsgDlgButtons({mbRetry, mbCancel}));
    EXPECT_EQ(request.HelpCtx, 0);
  }
}

TEST(ReadWholeFile, FileCreatedWhileTheDialogIsOpenIsReadAfterRetry) {
  const TempDir dir;
  const std::string name = dir.Path() + "/later.rup";
  ScriptedAnswerer answerer({mrRetry});
  // beforeAnswer runs while the dialog is open and creates the file, so the retry finds it and
  // only one request is made.
  answerer.beforeAnswer = [&](std::size_t) { WriteFile(name, "<ALARM/>"); };
  bool ok = false;
  std::string text;
  ReadWholeFile(name, ok, text);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text, "<ALARM/>");
  EXPECT_EQ(answerer.Asked().size(), 1u);
}

TEST(ReadWholeFile, UnreadableEntriesAskLikeMissingFiles) {
  const TempDir dir;
  test_support::MakeDirectory(dir.Path() + "/adir");
  ScriptedAnswerer answerer({mrCancel});
  bool ok = true;
  std::string text = "stale";
  ReadWholeFile(dir.Path() + "/adir", ok, text);
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, "");
  EXPECT_EQ(answerer.Asked().size(), 1u);
}

// Asking would not help: the file is refused for its size, and unread.
TEST(ReadWholeFile, FileAboveTheLimitIsRefusedWithoutDialog) {
  const TempDir dir;
  const std::string name = dir.Path() + "/big.rup";
  ScriptedAnswerer answerer({});
  test_support::WriteSparseFile(name, "<ALARM/>", std::int64_t{1} << 40);
  bool ok = true;
  std::string text = "stale";
  // The limit is 1 << 20 bytes. Even as it raises, ReadWholeFile leaves ok false and text cleared.
  EXPECT_THROW(ReadWholeFile(name, ok, text, 1 << 20), EFileTooLarge);
  EXPECT_FALSE(ok);
  EXPECT_EQ(text, "");

  // A file of exactly the limit is taken whole, still without a dialog.
  test_support::WriteSparseFile(name, "<ALARM/>", 1 << 20);
  ReadWholeFile(name, ok, text, 1 << 20);
  EXPECT_TRUE(ok);
  EXPECT_EQ(text.size(), 1u << 20);
  EXPECT_TRUE(text.starts_with("<ALARM/>"));
  EXPECT_TRUE(answerer.Asked().empty());
}

}  // namespace
}  // namespace quintrelo
