/*
 * Checks that ShowMessageBox turns a MessageDlgRequest into a modal QMessageBox and maps the
 * clicked button back to a TModalResult. Each test first registers a callback with WhenModalOpens
 * that inspects or clicks the box while it is open, then makes the blocking ShowMessageBox call;
 * the callback has to be registered first, because the call returns only once the box is closed.
 * Tests that route dialogs through the global handler swap it with SetMessageDlgHandler and put
 * the previous one back at the end, so later tests see the same handler.
 */
#include "app/mainwindow/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "support/modal.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"
#include "tools/files/wholefile.h"

namespace quintrelo {
namespace {

using test_support::TempDir;
using test_support::WhenModalOpens;

// Caption and text stay fixed so the checks below compare against one pair of strings; only the
// dialog type and the button set vary between cases.
MessageDlgRequest Request(TMsgDlgType type, TMsgDlgButtons buttons) {
  return {"Beenden", "Möchten Sie die Alarmfunktion von quintrelo beenden?", type, buttons, 0};
}

TEST(MessageBox, ShowsCaptionTextIconAndExactlyTheRequestedButtons) {
  struct Case {
    TMsgDlgType type;
    QMessageBox::Icon icon;
  };
  // Each dialog type maps to one QMessageBox icon; mtCustom must show none at all.
  const Case cases[] = {{mtWarning, QMessageBox::Warning},
                        {mtError, QMessageBox::Critical},
                        {mtInformation, QMessageBox::Information},
                        {mtConfirmation, QMessageBox::Question},
                        {mtCustom, QMessageBox::NoIcon}};
  for (const Case& c : cases) {
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QString("Beenden"));
      EXPECT_EQ(box.text(),
                QString::fromUtf8("Möchten Sie die Alarmfunktion von quintrelo beenden?"));
      EXPECT_EQ(box.icon(), c.icon);
      // Exactly two buttons proves that nothing is added beyond the requested Yes and No.
      EXPECT_EQ(box.buttons().size(), 2);
      EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
      EXPECT_NE(box.button(QMessageBox::No), nullptr);
      // Clicking Yes closes the box, which lets the blocking call on the next line return mrYes.
      box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(ShowMessageBox(Request(c.type, MsgDlgButtons({mbYes, mbNo}))), mrYes);
  }
}

TEST(MessageBox, ReturnsTheModalResultOfTheButtonClicked) {
  struct Case {
    TMsgDlgButtons buttons;
    QMessageBox::StandardButton click;
    TModalResult expected;
  };
  const Case cases[] = {
      {MsgDlgButtons({mbYes, mbNo}), QMessageBox::No, mrNo},
      {MsgDlgButtons({mbOK}), QMessageBox::Ok, mrOk},
      {MsgDlgButtons({mbRetry, mbCancel}), QMessageBox::Retry, mrRetry},
      {MsgDlgButtons({mbRetry, mbCancel}), QMessageBox::Cancel, mrCancel},
      {MsgDlgButtons({mbAbort, mbIgnore}), QMessageBox::Abort, mrAbort},
      {MsgDlgButtons({mbAbort, mbIgnore}), QMessageBox::Ignore, mrIgnore},
      {MsgDlgButtons({mbYesToAll, mbNoToAll}), QMessageBox::YesToAll, mrYesToAll},
      {MsgDlgButtons({mbYesToAll, mbNoToAll}), QMessageBox::NoToAll, mrNoToAll},
      {MsgDlgButtons({mbClose}), QMessageBox::Close, mrClose},
  };
  for (const Case& c : cases) {
    // Each case clicks the standard button that its requested button set should have produced.
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) { box.button(c.click)->click(); });
    EXPECT_EQ(ShowMessageBox(Request(mtError, c.buttons)), c.expected);
  }
}

TEST(MessageBox, AllButtonAndClosingWithoutAButton) {
  WhenModalOpens<QMessageBox>([](QMessageBox& box) {
    // mbAll has no QMessageBox standard button, so it must appear as a custom button whose
    // standard role is NoButton; clicking that one must yield mrAll.
    ASSERT_EQ(box.buttons().size(), 2);
    for (QAbstractButton* button : box.buttons()) {
      if (box.standardButton(button) == QMessageBox::NoButton)
        button->click();
    }
  });
  EXPECT_EQ(ShowMessageBox(Request(mtConfirmation, MsgDlgButtons({mbAll, mbNo}))), mrAll);

  // done(0) closes the box without any button, and that outcome must be reported as mrCancel.
  WhenModalOpens<QMessageBox>([](QMessageBox& box) { box.done(0); });
  EXPECT_EQ(ShowMessageBox(Request(mtConfirmation, MsgDlgButtons({mbYes, mbNo}))), mrCancel);
}

TEST(MessageBox, ShowsCarriageReturnsAsLineBreaks) {
  WhenModalOpens<QMessageBox>([](QMessageBox& box) {
    // A lone "\r" becomes one line break, so "\r\r" gives two, while "\r\n" counts as a single
    // break.
    EXPECT_EQ(box.text(), QString("Erster Absatz.\n\nZweiter Absatz.\nDritte Zeile."));
    box.button(QMessageBox::Ok)->click();
  });
  ShowMessageBox({"Allgemeine Hinweise", "Erster Absatz.\r\rZweiter Absatz.\r\nDritte Zeile.",
                  mtInformation, MsgDlgButtons({mbOK}), 0});
}

// A conversion error quotes the file's text whole, however long it is.
TEST(MessageBox, ShowsOnlyTheBeginningOfAMessageOfMegabytes) {
  // 8 << 20 is 8,388,608 sevens, far beyond what the box is meant to show.
  const std::string amount(std::size_t{8} << 20, '7');
  QString text;
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  ShowMessageBox({"quintrelo Alarmfunktion", "\"" + amount + "\" is an invalid float", mtError,
                  MsgDlgButtons({mbOK}), 0});
  // The opening quote plus 998 sevens gives 999 characters, and the U+2026 ellipsis after them
  // brings the total to 1,000.
  const QString shownPart = "\"" + QString(998, QChar(u'7'));
  EXPECT_EQ(text, shownPart + QChar(0x2026));
}

// A conversion error quotes the file's text, typed where 0x80 is "€", 0x85
// "…" and 0x96 "–"; 0x8D has no character there.
TEST(MessageBox, ShowsTheFilesControlBytesAsWindows1252Characters) {
  QString text;
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    box.button(QMessageBox::Ok)->click();
  });
  // These are raw bytes that are not valid UTF-8, so the text is read with the Windows-1252
  // meanings listed above.
  ShowMessageBox({"quintrelo Alarmfunktion", "\"12\x80 \x85 \x96 \x8D\" is an invalid float",
                  mtError, MsgDlgButtons({mbOK}), 0});
  EXPECT_EQ(text, QString::fromUtf8("\"12€ … – \uFFFD\" is an invalid float"));
}

// File names are raw bytes; this one is not UTF-8.
TEST(MessageBox, TheRetryBoxShowsAFileNameThatIsNotUtf8Readably) {
  const TempDir temp;
  // With ShowMessageBox installed as the handler, the report from ReadWholeFile's failed read
  // reaches a real QMessageBox; the previous handler is restored at the end.
  const MessageDlgHandler previous = SetMessageDlgHandler(ShowMessageBox);
  QString text;
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    text = box.text();
    // Clicking Cancel ends the retry box, so ReadWholeFile gives up and leaves ok false.
    box.button(QMessageBox::Cancel)->click();
  });
  bool ok = true;
  std::string content;
  // \xE4 is the ISO-8859-1 byte for "ä". The "f" is written as \x66 so the escape before it does
  // not swallow it as another hex digit. The directory does not exist, so the read fails and the
  // box opens.
  ReadWholeFile(temp.Path() + "/Gesch\xE4\x66te/alarm.rup", ok, content);
  EXPECT_FALSE(ok);
  EXPECT_EQ(text,
            "Die Datei \"" + QString::fromStdString(temp.Path()) +
                QString::fromUtf8("/Gesch\xC3\xA4\x66te/alarm.rup\" kann nicht gelesen werden."));
  SetMessageDlgHandler(previous);
}

// Under a window manager the caption shares the title bar with the frame's
// icon and buttons. Openbox under Xvfb, with the DejaVu fonts of the
// project's packages, shows "quintrelo Alarmfunktion" whole from a width of
// 282 pixels on; Qt alone sized the box 227 pixels wide.
TEST(MessageBox, IsWideEnoughForItsCaptionInATitleBar) {
  int width = 0;
  WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    width = box.width();
    box.button(QMessageBox::Ok)->click();
  });
  ShowMessageBox(
      {"quintrelo Alarmfunktion", "Invalid type cast", mtError, MsgDlgButtons({mbOK}), 0});
  // 282 pixels is the width measured in the comment above for the caption to fit whole.
  EXPECT_GE(width, 282);
}

TEST(MessageBox, InstalledHandlerServesShowMessageDlg) {
  // Clearing the handler first proves that InstallMessageBoxHandler is what installs one; the
  // previous handler is restored at the end.
  const MessageDlgHandler previous = SetMessageDlgHandler(nullptr);
  InstallMessageBoxHandler();
  WhenModalOpens<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), QString("Fehler beim Lesezugriff"));
    box.button(QMessageBox::Retry)->click();
  });
  // A null owner still reaches the installed handler, and the Retry click comes back as mrRetry.
  EXPECT_EQ(ShowMessageDlg(nullptr, "Fehler beim Lesezugriff", "x", mtError,
                           MsgDlgButtons({mbRetry, mbCancel}), 0),
            mrRetry);
  SetMessageDlgHandler(previous);
}

}  // namespace
}  // namespace quintrelo
