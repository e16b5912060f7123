/*
 * Drives TMainForm through the MainFormTest fixture: each test writes settings.ini and often
 * alarm.rup, creates the form, moves clock_ and calls TimerTimer by hand, then checks visibility,
 * the next-reminder label and what SaveSchedule or DestroyForm leave in settings.ini. Dialogs are
 * answered either by ScriptedAnswerer, built with the answers in order and read back through
 * Asked(), or by WhenModalOpens with ShowMessageBox installed, so a real QMessageBox appears.
 * Several tests loop over cases, creating and destroying a fresh form per case so that no state
 * carries over.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <filesystem>
#include <functional>

#include "app/mainwindow/message_box.h"
#include "app/reminder/erinnerung_form.h"
#include "main_form_fixture.h"
#include "support/modal.h"
#include "support/qt_print.h"
#include "support/scripted_answerer.h"
#include "tools/errors/errors.h"

namespace quintrelo::test_support {
namespace {

// 1 June 2026, 12:00, as "settings.ini" writes it.
constexpr char kLetzteNoon[] = "Letzte=46174,5\n";

TEST_F(MainFormTest, AfterCreationTheWindowIsHiddenAndTheTrayIconShown) {
  TMainForm& form = CreateForm();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), QString("quintrelo Alarmfunktion"));
  EXPECT_EQ(form.size(), QSize(688, 304));
  EXPECT_EQ(form.minimumSize(), QSize(688, 304));

  auto* tray = Child<QSystemTrayIcon>("TrayIcon");
  EXPECT_TRUE(tray->isVisible());
  EXPECT_EQ(tray->toolTip(), QString("quintrelo Alarmfunktion"));
  EXPECT_FALSE(tray->icon().isNull());
  ASSERT_EQ(tray->contextMenu(), Child<QMenu>("PopupMenu"));
  QStringList entries;
  for (const QAction* action : tray->contextMenu()->actions()) {
    entries << action->objectName() + (action->isSeparator() ? "|-" : "|" + action->text());
  }
  EXPECT_EQ(entries, QStringList({"AnzeigenMI|Alarmfunktion starten", "N1|-",
                                  "quintreloMI|quintrelo starten", "N2|-",
                                  "BeendenMI|Alarmfunktion beenden"}));

  auto* timer = Child<QTimer>("Timer");
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 60000);

  // A first start: the defaults are written, and the first reminder falls
  // on the next day at 1 o'clock.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\nNummer=1\n");
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("2.6.2026 1:00"));
  auto* page = Child<QTabWidget>("Page");
  EXPECT_TRUE(page->isVisibleTo(&form));
  EXPECT_EQ(page->count(), 0);
}

// The program cannot run without its reminder schedule; the entry reports
// the error that ends the creation.
TEST_F(MainFormTest, SettingsThatCannotBeWrittenStopTheCreation) {
  // The application directory becomes read-only, so settings.ini cannot be created and the
  // creation is expected to throw EInOutError.
  ASSERT_EQ(chmod(AppDir().c_str(), 0555), 0);
  const WithoutRootOverride asUser;
  EXPECT_THROW(CreateForm(), EInOutError);
}

TEST_F(MainFormTest, NextReminderLabel) {
  // Each case gets its own settings and form; from Letzte at 12:00, Turnus=3 with Nummer=30
  // expects 30 hours on, 2.6.2026 18:00, while Turnus=0 leaves the label empty.
  const struct {
    std::string settings;
    const char* label;
  } cases[] = {
      {"Letzte=46389,2951388889\nTurnus=2\nNummer=0", "2.1.2027 8:05"},  // from 7:05
      {"Letzte=46174,5\nTurnus=3\nNummer=30", "2.6.2026 18:00"},
      {"Letzte=46174,5\nTurnus=0\nNummer=9", ""},
      {"Letzte=46174,5\nTurnus=1\nNummer=24", "30.12.1899 0:00"},  // no next time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    WriteSettings("[Alarm]\n" + c.settings + "\n");
    CreateForm();
    EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString(c.label));
    DestroyForm();
  }
}

TEST_F(MainFormTest, ClosingHidesAndTheTrayBringsTheWindowBack) {
  TMainForm& form = CreateForm();
  form.show();
  // close() returns false: the close is refused and the window only hides, leaving the program in
  // the tray.
  EXPECT_FALSE(form.close());
  EXPECT_FALSE(form.isVisible());

  form.TrayIconDblClick();
  EXPECT_TRUE(form.isVisible());
  form.TrayIconDblClick();  // already shown: nothing changes
  EXPECT_TRUE(form.isVisible());
  // A single click on a window already shown also leaves it shown.
  form.TrayIconClick();
  EXPECT_TRUE(form.isVisible());

  form.hide();
  Child<QAction>("AnzeigenMI")->trigger();
  EXPECT_TRUE(form.isVisible());
}

TEST_F(MainFormTest, EveryTickAsksTheTrayIconToShow) {
  TMainForm& form = CreateForm();
  auto* tray = Child<QSystemTrayIcon>("TrayIcon");
  tray->hide();
  // One tick is enough to make the hidden icon visible again.
  form.TimerTimer();
  EXPECT_TRUE(tray->isVisible());
}

TEST_F(MainFormTest, ControlsFollowTheLowerEdgeAndThePageGrows) {
  TMainForm& form = CreateForm();
  form.show();
  // The expected geometry keeps fixed gaps to the edges: the page is the height minus 48 tall, the
  // buttons' top is the height minus 40, the labels' top the height minus 32, and the help label
  // sits 144 from the right; 900x500 thus gives 452, 460, 468 and 756. At 500x200 the minimum size
  // 688x304 holds, so the values equal the first case.
  const struct {
    QSize size;
    QRect page, quintrelo, erinnerung;
    QPoint naechste, hinweise;
  } cases[] = {
      {{688, 304},
       {0, 0, 688, 256},
       {8, 264, 184, 32},
       {200, 264, 184, 32},
       {390, 272},
       {544, 272}},
      {{900, 500},
       {0, 0, 900, 452},
       {8, 460, 184, 32},
       {200, 460, 184, 32},
       {390, 468},
       {756, 468}},
      {{500, 200},
       {0, 0, 688, 256},
       {8, 264, 184, 32},
       {200, 264, 184, 32},
       {390, 272},
       {544, 272}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
    form.resize(c.size);
    EXPECT_EQ(Child<QTabWidget>("Page")->geometry(), c.page);
    EXPECT_EQ(Child<QPushButton>("quintreloBt")->geometry(), c.quintrelo);
    EXPECT_EQ(Child<QPushButton>("ErinnerungBt")->geometry(), c.erinnerung);
    EXPECT_EQ(Child<QLabel>("NaechsteLB")->pos(), c.naechste);
    EXPECT_EQ(Child<QLabel>("HinweiseLB")->pos(), c.hinweise);
  }
}

// due: the save afterwards has rewritten Letzte and stored the fingerprint; shows: the tick opened
// the window.
struct TickCase {
  const char* name;
  std::string settings;  // section "Alarm" without Letzte
  TDateTime now;
  bool due;
  bool shows;
  const char* labelAfter;
};

// One client without items, so that the fingerprint of the alarm state is
// SHA-256 over SHA-256("000"), computed with sha256sum.
constexpr char kOneClient[] = "<ALARM><VERSION>1</VERSION><MANDANT><CAP>0</CAP></MANDANT></ALARM>";
constexpr char kOneClientHash[] =
    "22E5A8E24E7BBBB4A2AEE759721FE4319843C2F85BE4017F2D89DB038B4BFFB2";

TEST_F(MainFormTest, ReminderFallsDueOnlyAfterItsTimeAndOpensOnAChangedState) {
  const std::string sameHash = std::string("Hash=") + kOneClientHash + "\n";
  const TDateTime onehour = kFirstOfJune + 13 * kHour;  // hourly after Letzte
  // With Letzte at noon and Turnus=2 the next time is 13:00; a tick at exactly 13:00 is not due,
  // one millisecond later is and moves the label to 14:00. A stored Hash equal to the file's
  // fingerprint makes the tick due without opening the window; Turnus=1 with Nummer=24 is due
  // already at 12:30 and the label falls to the zero date.
  const TickCase cases[] = {
      {"exactly at the next time", "Turnus=2\nNummer=1\n", onehour, false, false, "1.6.2026 13:00"},
      {"a millisecond later", "Turnus=2\nNummer=1\n", onehour + kMillisecond, true, true,
       "1.6.2026 14:00"},
      {"due with the same state", "Turnus=2\nNummer=1\n" + sameHash, onehour + kMillisecond, true,
       false, "1.6.2026 14:00"},
      {"never", "Turnus=0\nNummer=1\n", onehour + 100, false, false, ""},
      {"no next time", "Turnus=1\nNummer=24\n", kFirstOfJune + 12.5 * kHour, true, true,
       "30.12.1899 0:00"},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteSettings(std::string("[Alarm]\n") + kLetzteNoon + c.settings);
    WriteAlarmFile(kOneClient, 100);
    // The form is created at noon so that only the tick's time decides whether the reminder is
    // due.
    clock_.now = kFirstOfJune + 12 * kHour;
    TMainForm& form = CreateForm();
    clock_.now = c.now;
    form.TimerTimer();
    EXPECT_EQ(form.isVisible(), c.shows);
    EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString(c.labelAfter));
    // The save at exit() and the one at the window's end alike.
    const std::function<void()> saves[] = {[&form] { form.SaveSchedule(); },
                                           [this] { DestroyForm(); }};
    for (const std::function<void()>& save : saves) {
      save();
      const std::string settings = Settings();
      // After either save, a due tick has replaced Letzte=46174,5 and stored the fingerprint; a
      // tick that was not due leaves both as they were.
      EXPECT_EQ(settings.find(kLetzteNoon) == std::string::npos, c.due) << settings;
      EXPECT_EQ(settings.find(sameHash) != std::string::npos, c.due) << settings;
    }
  }
}

// Every way of showing the window brings it back un-minimised and active,
// from hidden and from minimised alike; a maximised window stays maximised.
TEST_F(MainFormTest, ShowingTheWindowBringsItBackHiddenOrMinimised) {
  // Every trigger is tried from every starting state on a fresh form, nine runs in all.
  const struct {
    const char* name;
    std::function<void(TMainForm&)> show;
  } triggers[] = {
      {"double click on the bell", [](TMainForm& form) { form.TrayIconDblClick(); }},
      {"Alarmfunktion starten", [this](TMainForm&) { Child<QAction>("AnzeigenMI")->trigger(); }},
      {"a due reminder with a new state",
       [this](TMainForm& form) {
         // Due with a new state: the settings hold no Hash, so the fingerprint of kOneClient
         // cannot match a stored one.
         clock_.now = kFirstOfJune + 13 * kHour + kMillisecond;
         form.TimerTimer();
       }},
  };
  const struct {
    const char* name;
    std::function<void(TMainForm&)> leave;
    Qt::WindowStates shownState;
  } starts[] = {
      {"hidden", [](TMainForm& form) { form.hide(); }, Qt::WindowNoState},
      {"minimised", [](TMainForm& form) { form.showMinimized(); }, Qt::WindowNoState},
      {"minimised when maximised",
       [](TMainForm& form) {
         form.showMaximized();
         // Minimised on top of maximised, so bringing the window back must restore it to
         // maximised, not to normal.
         form.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
       },
       Qt::WindowMaximized},
  };
  for (const auto& trigger : triggers) {
    for (const auto& start : starts) {
      SCOPED_TRACE(testing::Message() << trigger.name << ", " << start.name);
      WriteSettings(std::string("[Alarm]\n") + kLetzteNoon + "Turnus=2\nNummer=1\n");
      WriteAlarmFile(kOneClient, 100);
      clock_.now = kFirstOfJune + 12 * kHour;
      TMainForm& form = CreateForm();
      start.leave(form);
      trigger.show(form);
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.windowState(), start.shownState);
      // Activation reaches Qt through the window system, so the test waits for it instead of
      // checking at once.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
      DestroyForm();
    }
  }
}

// A conversion error quotes the file's text: the error dialog shows it as
// the characters the file holds and never as rich text.
TEST_F(MainFormTest, TheErrorDialogShowsTheFilesTextAsPlainCharacters) {
  const struct {
    std::string amount;
    QString shown;
  } cases[] = {
      {"&lt;h1&gt;Konto gesperrt&lt;/h1&gt;&lt;a href=\"https://example.invalid/\"&gt;hier "
       "klicken&lt;/a&gt;",
       "\"<h1>Konto gesperrt</h1><a href=\"https://example.invalid/\">hier klicken</a>\" is an "
       "invalid float"},
      {"zw\xF6lf", QString::fromUtf8("\"zw\xC3\xB6lf\" is an invalid float")},
  };
  // A real QMessageBox is needed to read its text format; the previous handler is put back after
  // the loop.
  const MessageDlgHandler previous = SetMessageDlgHandler(ShowMessageBox);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    WriteSettings("[Alarm]\nTurnus=0\n");
    // The amount sits in ALARMBETRAGMIN, whose float conversion fails while the form is created,
    // so the error box opens inside CreateForm.
    WriteAlarmFile(
        "<ALARM><VERSION>1</VERSION><MANDANT><CAP>1</CAP><KONTEN><KONTO>"
        "<ALARMBETRAGMIN>" +
            c.amount + "</ALARMBETRAGMIN></KONTO></KONTEN></MANDANT></ALARM>",
        100);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // Text and format are recorded before answering, because the box is only reachable while it
    // waits.
    WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      format = box.textFormat();
      box.button(QMessageBox::Ok)->click();
    });
    CreateForm();
    EXPECT_EQ(text, c.shown);
    // PlainText rather than AutoText: with AutoText Qt would detect the quoted h1 and link and
    // render them as markup.
    EXPECT_EQ(format, Qt::PlainText);
    DestroyForm();
  }
  SetMessageDlgHandler(previous);
}

TEST_F(MainFormTest, AShownStateDoesNotOpenTheWindowAgain) {
  WriteSettings(std::string("[Alarm]\n") + kLetzteNoon + "Turnus=2\nNummer=1\n");
  WriteAlarmFile(kOneClient, 100);
  TMainForm& form = CreateForm();
  // The first due tick sees a new state, shows the window and stores its fingerprint.
  clock_.now = kFirstOfJune + 13 * kHour + kMillisecond;
  form.TimerTimer();
  EXPECT_TRUE(form.isVisible());
  form.close();
  // Due again an hour later, but the stored fingerprint matches the unchanged file, so the closed
  // window stays closed while the label still advances to 15:00.
  clock_.now = kFirstOfJune + 14 * kHour + 2 * kMillisecond;
  form.TimerTimer();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("1.6.2026 15:00"));
}

TEST_F(MainFormTest, WithoutClientsTheEmptyStateMatchesNoStoredHash) {
  WriteSettings(std::string("[Alarm]\n") + kLetzteNoon + "Turnus=2\nNummer=1\n");
  // No alarm file is written, so there are no clients at all.
  TMainForm& form = CreateForm();
  clock_.now = kFirstOfJune + 13 * kHour + kMillisecond;
  form.TimerTimer();
  EXPECT_FALSE(form.isVisible());
  DestroyForm();
  // The empty state's fingerprint is never stored, leaving nothing for a later empty state to
  // match.
  EXPECT_EQ(Settings().find("Hash="), std::string::npos);
}

TEST_F(MainFormTest, QuitAsksAndNoKeepsTheProgramRunning) {
  // The first confirmation is answered No, the second Yes, in that order.
  ScriptedAnswerer answerer({mrNo, mrYes});
  CreateForm();
  clock_.now = kFirstOfJune + 18 * kHour;
  WriteSettings("[Alarm]\nTurnus=2\nNummer=1\n");  // the state in memory is what counts
  bool runningAfterNo = false;
  // The first quit runs as soon as the loop starts and is refused; the second, 100 ms later, runs
  // only if the loop is still going, sets runningAfterNo and is accepted, ending exec with 0.
  QTimer::singleShot(0, [this] { Child<QAction>("BeendenMI")->trigger(); });
  QTimer::singleShot(100, [&] {
    runningAfterNo = true;
    Child<QAction>("BeendenMI")->trigger();
  });
  const LoopGuard guard;
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(runningAfterNo);
  ASSERT_EQ(answerer.Asked().size(), 2u);
  for (const MessageDlgRequest& request : answerer.Asked()) {
    EXPECT_EQ(request.Caption, "Beenden");
    EXPECT_EQ(request.Text, "Möchten Sie die Alarmfunktion von quintrelo beenden?");
    EXPECT_EQ(request.DlgType, mtConfirmation);
    EXPECT_EQ(request.Buttons, MsgDlgButtons({mbYes, mbNo}));
  }
  DestroyForm();
  // The settings written mid-test are replaced by the defaults held in memory and the Letzte from
  // the noon creation, not from the 18:00 clock.
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\nNummer=1\nLetzte=46174,5\n");
}

TEST_F(MainFormTest, HelpTextShowsTwoParagraphs) {
  ScriptedAnswerer answerer({mrOk});
  TMainForm& form = CreateForm();
  form.show();
  QTest::mouseClick(Child<QLabel>("HinweiseLB"), Qt::LeftButton);
  ASSERT_EQ(answerer.Asked().size(), 1u);
  const MessageDlgRequest& request = answerer.Asked()[0];
  EXPECT_EQ(request.Caption, "Allgemeine Hinweise");
  EXPECT_EQ(request.DlgType, mtInformation);
  EXPECT_EQ(request.Buttons, MsgDlgButtons({mbOK}));
  // The two paragraphs are separated by \r\r; the umlauts are written as UTF-8 byte escapes.
  EXPECT_EQ(
      request.Text,
      "In quintrelo k\xC3\xB6nnen Sie unter Einstellungen in der Lasche \"Alarmfunktion\" die "
      "Parameter f\xC3\xBCr die Alarmfunktion ver\xC3\xA4ndern. \r\rWenn Sie angemeldet "
      "sind, k\xC3\xB6nnen Sie z.B. Detailinformationen f\xC3\xBCr den jeweiligen "
      "Mandanten aktivieren. Dadurch erhalten Sie weitere Informationen \xC3\xBC"
      "ber den Grund des ausgel\xC3\xB6sten Alarms.");
  auto* label = Child<QLabel>("HinweiseLB");
  EXPECT_EQ(label->text(), QString("Allgemeine Hinweise"));
  // The label is styled as a link: hand cursor, underline and blue text.
  EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(label->font().underline());
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(MainFormTest, ConfirmedReminderDialogIsSavedAtOnce) {
  WriteSettings(std::string("[Alarm]\n") + kLetzteNoon + "Turnus=2\nNummer=7\n");
  CreateForm();
  WhenModalOpens<TErinnerungForm>([](TErinnerungForm& dialog) {
    dialog.findChild<QRadioButton*>("AlleTageRB")->click();
    dialog.findChild<QPushButton*>("OKBt")->click();
  });
  Child<QPushButton>("ErinnerungBt")->click();
  // OK saves at once: AlleTageRB gives Turnus=4, Nummer=7 is kept, and the next time lands seven
  // days after Letzte, 8.6.2026 12:00.
  EXPECT_EQ(Settings(), "[Alarm]\nLetzte=46174,5\nTurnus=4\nNummer=7\n");
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("8.6.2026 12:00"));

  // The file is rewritten first, so that any save by the cancelled dialog would show as a change.
  WriteSettings("[Alarm]\nTurnus=4\n");
  WhenModalOpens<TErinnerungForm>([](TErinnerungForm& dialog) {
    dialog.findChild<QRadioButton*>("NichtErneutRB")->click();
    dialog.findChild<QPushButton*>("AbbrechenBt")->click();
  });
  Child<QPushButton>("ErinnerungBt")->click();
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=4\n") << "a cancelled dialog saves nothing";
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("8.6.2026 12:00"));
}

TEST_F(MainFormTest, StartsTheBankingApplicationDetachedAndHides) {
  // The script writes its working directory under a temporary name and then renames it, so the
  // marker only ever appears whole and the wait below never reads a partial line.
  const std::string marker = AppDir() + "started";
  WriteFile(AppDir() + "start", "#!/bin/sh\npwd > \"" + marker + ".tmp\"\nmv \"" + marker +
                                    ".tmp\" \"" + marker + "\"\n");
  ASSERT_EQ(chmod((AppDir() + "start").c_str(), 0755), 0);
  ScriptedAnswerer answerer({});
  TMainForm& form = CreateForm();
  for (const char* trigger : {"quintreloBt", "quintreloMI"}) {
    SCOPED_TRACE(trigger);
    std::filesystem::remove(marker);
    form.show();
    // A cursor pushed by the test must still be on top afterwards: starting the application has to
    // leave the override cursor stack as it found it.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    if (std::string(trigger) == "quintreloBt") {
      Child<QPushButton>(trigger)->click();
    } else {
      Child<QAction>(trigger)->trigger();
    }
    EXPECT_FALSE(form.isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QApplication::restoreOverrideCursor();
    // The start is detached, so the marker is awaited for up to ten seconds; it must hold the
    // test's own working directory.
    EXPECT_TRUE(QTest::qWaitFor([&] { return PathExists(marker); }, 10000));
    EXPECT_EQ(ReadFile(marker), std::filesystem::current_path().string() + "\n");
  }
  // No answers were scripted, and none were asked for: a successful start shows no dialog.
  EXPECT_TRUE(answerer.Asked().empty());
}

TEST_F(MainFormTest, AMissingBankingApplicationIsNotReported) {
  ScriptedAnswerer answerer({});
  TMainForm& form = CreateForm();
  form.show();
  Child<QPushButton>("quintreloBt")->click();
  EXPECT_FALSE(form.isVisible());
  // A failed start leaves no override cursor behind and shows no dialog.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(answerer.Asked().empty());
}

}  // namespace
}  // namespace quintrelo::test_support
