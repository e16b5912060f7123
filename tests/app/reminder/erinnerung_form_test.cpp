/*
 * Checks the reminder-schedule dialog TErinnerungForm through EditErinnerung, which opens it
 * modally on a TErinnerung and returns true only when the user confirms. Each test registers a
 * WhenModalOpens callback that drives the form's radio rows, spin edits and buttons by object
 * name. It then builds a schedule with Schedule and makes the blocking EditErinnerung call. Turnus
 * 0 to 4 preselects NichtErneutRB, EinmalRB, StuendlichRB, AlleStudenRB or AlleTageRB, and any
 * other value preselects no row. Nummer presets the spin edits, clamped to their ranges. Error
 * messages go to a ScriptedAnswerer, which records each request, so tests can assert whether one
 * was asked.
 */
#include "app/reminder/erinnerung_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "alarms/paths/app_dir.h"
#include "support/modal.h"
#include "support/qt_print.h"
#include "support/scripted_answerer.h"
#include "support/temp_dir.h"

namespace quintrelo {
namespace {

using test_support::ScriptedAnswerer;
using test_support::TempDir;
using test_support::WhenModalOpens;

// Every row and every spin edit is listed by object name, so loops can check that exactly one of
// them is checked or enabled.
const char* const kRows[] = {"EinmalRB", "StuendlichRB", "AlleStudenRB", "AlleTageRB",
                             "NichtErneutRB"};
const char* const kEdits[] = {"StundeEdit", "StundenEdit", "TageEdit"};

// A missing child is reported as a non-fatal failure naming it, and the helper then returns null.
QRadioButton* Row(QWidget& form, const char* name) {
  auto* button = form.findChild<QRadioButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

QSpinBox* Edit(QWidget& form, const char* name) {
  auto* edit = form.findChild<QSpinBox*>(name);
  EXPECT_NE(edit, nullptr) << name;
  return edit;
}

QPushButton* Button(QWidget& form, const char* name) {
  auto* button = form.findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

// The schedule is loaded from a settings file in a temporary application
// directory; the dialog never saves, so the file only has to exist.
class ErinnerungFormTest : public ::testing::Test {
 protected:
  // The application directory points into the temporary directory, so any settings file the
  // schedule touches stays inside it.
  void SetUp() override { InitAppDir(temp_.Path() + "/alarmfunktion"); }
  void TearDown() override {
    schedule_.reset();  // saves into the temporary directory while it is known
    DoneAppDir();
  }

  // Each call replaces the previous schedule, destroying it first. Letzte and Hash get fixed
  // values so tests can verify that confirming leaves them untouched.
  TErinnerung& Schedule(std::uint8_t turnus, std::int32_t nummer) {
    schedule_ = std::make_unique<TErinnerung>();
    schedule_->Turnus = turnus;
    schedule_->Nummer = nummer;
    schedule_->Letzte = 46174.5;
    schedule_->Hash = std::string(32, '\x5A');
    return *schedule_;
  }

  const TempDir temp_;
  std::unique_ptr<TErinnerung> schedule_;
};

struct PresetCase {
  std::uint8_t turnus;
  std::int32_t nummer;
  const char* selected;  // nullptr: no row
  int stunde, stunden, tage;
  const char* enabled;  // nullptr: no spin edit
};

TEST_F(ErinnerungFormTest, OpensPresetFromTheSchedule) {
  // Examples: Turnus 3 with Nummer 50 shows StundeEdit at 23, its maximum, and the other two edits
  // at 50. Turnus 4 with 150 clamps StundenEdit and TageEdit to 100. Turnus 2 with -5 shows 0
  // everywhere. Turnus 7 selects no row and enables no edit.
  const PresetCase cases[] = {
      {3, 50, "AlleStudenRB", 23, 50, 50, "StundenEdit"}, {1, 9, "EinmalRB", 9, 9, 9, "StundeEdit"},
      {4, 150, "AlleTageRB", 23, 100, 100, "TageEdit"},   {2, -5, "StuendlichRB", 0, 0, 0, nullptr},
      {0, 7, "NichtErneutRB", 7, 7, 7, nullptr},          {7, 12, nullptr, 12, 12, 12, nullptr},
  };
  const QPalette& system = QApplication::palette();
  // A disabled edit must show the palette's Button colour instead of Base, so the check is
  // meaningless if the two colours are equal.
  ASSERT_NE(system.color(QPalette::Base), system.color(QPalette::Button))
      << "the two colours must differ for the test to tell them apart";
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "Turnus " << int(c.turnus) << ", Nummer " << c.nummer);
    WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
      EXPECT_EQ(form.windowTitle(), QString("Erinnerung"));
      EXPECT_EQ(form.minimumSize(), QSize(257, 236));
      EXPECT_EQ(form.maximumSize(), QSize(257, 236));
      for (const char* name : kRows) {
        EXPECT_EQ(Row(form, name)->isChecked(),
                  c.selected != nullptr && name == std::string(c.selected))
            << name;
      }
      EXPECT_EQ(Edit(form, "StundeEdit")->value(), c.stunde);
      EXPECT_EQ(Edit(form, "StundenEdit")->value(), c.stunden);
      EXPECT_EQ(Edit(form, "TageEdit")->value(), c.tage);
      for (const char* name : kEdits) {
        const bool enabled = c.enabled != nullptr && name == std::string(c.enabled);
        QSpinBox* edit = Edit(form, name);
        EXPECT_EQ(edit->isEnabled(), enabled) << name;
        EXPECT_EQ(edit->palette().color(QPalette::Base),
                  system.color(enabled ? QPalette::Base : QPalette::Button))
            << name;
      }
      Button(form, "AbbrechenBt")->click();
    });
    TErinnerung& schedule = Schedule(c.turnus, c.nummer);
    // Cancelling returns false and leaves both Turnus and Nummer as they were.
    EXPECT_FALSE(EditErinnerung(schedule));
    EXPECT_EQ(schedule.Turnus, c.turnus);
    EXPECT_EQ(schedule.Nummer, c.nummer);
  }
}

struct ChoiceCase {
  std::uint8_t turnus;
  std::int32_t nummer;
  const char* click;  // nullptr: confirm as opened
  const char* edit;   // nullptr: no value typed
  int value;
  std::uint8_t storedTurnus;
  std::int32_t storedNummer;
};

TEST_F(ErinnerungFormTest, ConfirmingStoresTheKindAndOnlyTheNumberOfItsRow) {
  // Examples: from Turnus 3 and Nummer 50, choosing EinmalRB stores the hour preset in StundeEdit,
  // 23, rather than 50. StuendlichRB has no edit, so it keeps the old Nummer. AlleStudenRB, opened
  // from Turnus 2 and Nummer 3, stores the 3 preset in StundenEdit.
  const ChoiceCase cases[] = {
      {3, 50, "EinmalRB", nullptr, 0, 1, 23},  // the hour as opened, not the old number
      {3, 50, "StuendlichRB", nullptr, 0, 2, 50},
      {4, 9, "NichtErneutRB", nullptr, 0, 0, 9},
      {1, 5, "AlleTageRB", "TageEdit", 14, 4, 14},
      {2, 3, "AlleStudenRB", nullptr, 0, 3, 3},
      {1, 5, nullptr, "StundeEdit", 0, 1, 0},
      {7, 12, nullptr, nullptr, 0, 0, 12},  // no row selected stores "never"
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Turnus " << int(c.turnus) << ", click " << (c.click ? c.click : "nothing"));
    WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
      if (c.click != nullptr) {
        QTest::mouseClick(Row(form, c.click), Qt::LeftButton);
      }
      if (c.edit != nullptr) {
        Edit(form, c.edit)->setValue(c.value);
      }
      Button(form, "OKBt")->click();
    });
    TErinnerung& schedule = Schedule(c.turnus, c.nummer);
    EXPECT_TRUE(EditErinnerung(schedule));
    EXPECT_EQ(schedule.Turnus, c.storedTurnus);
    EXPECT_EQ(schedule.Nummer, c.storedNummer);
    // Only Turnus and Nummer may change; Letzte and Hash must survive confirming.
    EXPECT_DOUBLE_EQ(schedule.Letzte, 46174.5);
    EXPECT_EQ(schedule.Hash, std::string(32, '\x5A'));
  }
}

TEST_F(ErinnerungFormTest, ClickingARowEnablesItsSpinEditOnly) {
  // An empty string marks a row without an edit; it never equals an edit name, so all three edits
  // must be disabled for that row.
  const std::map<std::string, const char*> enabledBy = {{"EinmalRB", "StundeEdit"},
                                                        {"StuendlichRB", ""},
                                                        {"AlleStudenRB", "StundenEdit"},
                                                        {"AlleTageRB", "TageEdit"},
                                                        {"NichtErneutRB", ""}};
  WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
    for (const char* row : kRows) {
      QTest::mouseClick(Row(form, row), Qt::LeftButton);
      for (const char* edit : kEdits) {
        EXPECT_EQ(Edit(form, edit)->isEnabled(), enabledBy.at(row) == std::string(edit))
            << row << " " << edit;
      }
    }
    Button(form, "AbbrechenBt")->click();
  });
  EXPECT_FALSE(EditErinnerung(Schedule(2, 1)));
}

struct TypedCase {
  const char* row;
  const char* edit;
  const char* typed;
  bool pressEnter;  // else a click on OK
  std::int32_t storedNummer;
};

// What is typed counts as the user leaves the field: by clicking OK, which
// takes the focus, or by Enter in the field.
TEST_F(ErinnerungFormTest, TypedValuesAboveTheMaximumAreClampedToIt) {
  // Examples: "150" in StundenEdit is clamped to 100 and "50" in StundeEdit to 23. In "1x5a0" the
  // letters are dropped, leaving 150, which is clamped to 100. "07" reads as 7.
  const TypedCase cases[] = {
      {"AlleStudenRB", "StundenEdit", "150", false, 100},
      {"EinmalRB", "StundeEdit", "50", true, 23},
      {"EinmalRB", "StundeEdit", "24", false, 23},
      {"AlleTageRB", "TageEdit", "99999999999", true, 100},
      {"AlleTageRB", "TageEdit", "1x5a0", false, 100},  // only the digits pass
      {"AlleStudenRB", "StundenEdit", "100", true, 100},
      {"EinmalRB", "StundeEdit", "07", false, 7},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edit << " " << c.typed);
    // The script is empty, so any message asked would be recorded and fail the check at the end.
    ScriptedAnswerer answerer({});
    WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
      // The window must be active before focus and typed keys can reach the spin edit.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
      QTest::mouseClick(Row(form, c.row), Qt::LeftButton);
      QSpinBox* edit = Edit(form, c.edit);
      edit->setFocus();
      // Selecting all makes the typed text replace the preset value instead of being inserted into
      // it.
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      if (c.pressEnter) {
        QTest::keyClick(edit, Qt::Key_Return);
      } else {
        QTest::mouseClick(Button(form, "OKBt"), Qt::LeftButton);
      }
    });
    TErinnerung& schedule = Schedule(2, 5);
    EXPECT_TRUE(EditErinnerung(schedule));
    EXPECT_EQ(schedule.Nummer, c.storedNummer);
    EXPECT_TRUE(answerer.Asked().empty()) << "a clamped value needs no message";
  }
}

struct RefusalCase {
  std::uint8_t turnus;
  const char* edit;
};

TEST_F(ErinnerungFormTest, ZeroHoursOrDaysAreRefusedAndTheDialogStaysOpen) {
  // A Nummer of 0 with Turnus 3 or 4 presets the enabled edit to 0, which OK must refuse.
  const RefusalCase cases[] = {{3, "StundenEdit"}, {4, "TageEdit"}};
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.edit);
    // The script holds a single OK answer for the one error message expected.
    ScriptedAnswerer answerer({mrOk});
    QString focusAtMessage;
    bool openAfterMessage = false;
    WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
      // The hook runs when the message is asked and records where the focus is at that moment.
      answerer.beforeAnswer = [&](std::size_t) {
        focusAtMessage = form.focusWidget() ? form.focusWidget()->objectName() : QString();
      };
      Button(form, "OKBt")->click();
      // The first OK returns after the message with the form still visible, because the refusal
      // keeps the dialog open.
      openAfterMessage = form.isVisible();
      EXPECT_EQ(form.focusWidget(), Edit(form, c.edit));
      Edit(form, c.edit)->setValue(5);
      // With a valid 5 the second OK confirms, and 5 is stored.
      Button(form, "OKBt")->click();
    });
    TErinnerung& schedule = Schedule(c.turnus, 0);
    EXPECT_TRUE(EditErinnerung(schedule));
    ASSERT_EQ(answerer.Asked().size(), 1u);
    const MessageDlgRequest& request = answerer.Asked()[0];
    EXPECT_EQ(request.Caption, "Erinnerung");
    EXPECT_EQ(request.Text, "Bitte geben Sie eine korrekte numerischen Wert.");
    EXPECT_EQ(request.DlgType, mtError);
    EXPECT_EQ(request.Buttons, MsgDlgButtons({mbOK}));
    EXPECT_EQ(focusAtMessage, QString(c.edit)) << "the focus moves before the message";
    EXPECT_TRUE(openAfterMessage);
    EXPECT_EQ(schedule.Turnus, c.turnus);
    EXPECT_EQ(schedule.Nummer, 5);
  }
}

TEST_F(ErinnerungFormTest, ZeroIsAValidHourAndNotRefused) {
  ScriptedAnswerer answerer({});
  WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
    // StundeEdit accepts 0 as an hour, unlike the hours and days counts, so no message may appear.
    Edit(form, "StundeEdit")->setValue(0);
    Button(form, "OKBt")->click();
  });
  TErinnerung& schedule = Schedule(1, 8);
  EXPECT_TRUE(EditErinnerung(schedule));
  EXPECT_TRUE(answerer.Asked().empty());
  EXPECT_EQ(schedule.Nummer, 0);
}

TEST_F(ErinnerungFormTest, EscapeDoesNotCloseAndEnterConfirms) {
  bool openAfterEscape = false;
  WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
    // Escape is sent both to the form and to a spin edit, and neither may close the dialog.
    QTest::keyClick(&form, Qt::Key_Escape);
    QTest::keyClick(Edit(form, "StundeEdit"), Qt::Key_Escape);
    openAfterEscape = form.isVisible();
    Edit(form, "StundeEdit")->setValue(6);
    // Return inside the spin edit confirms the dialog with the value 6 that was just set.
    QTest::keyClick(Edit(form, "StundeEdit"), Qt::Key_Return);
  });
  TErinnerung& schedule = Schedule(1, 8);
  EXPECT_TRUE(EditErinnerung(schedule));
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(schedule.Nummer, 6);
}

TEST_F(ErinnerungFormTest, ClosingTheWindowLeavesTheScheduleUnchanged) {
  WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
    Row(form, "AlleTageRB")->click();
    // Closing the window counts as cancelling, so the row just chosen is not stored.
    form.close();
  });
  TErinnerung& schedule = Schedule(1, 8);
  EXPECT_FALSE(EditErinnerung(schedule));
  EXPECT_EQ(schedule.Turnus, 1);
  EXPECT_EQ(schedule.Nummer, 8);
}

// The Tab key walks the controls in the order of the rows and skips the
// radio buttons without tab stop and the disabled spin edits.
TEST_F(ErinnerungFormTest, TabWalksTheRowsInOrder) {
  // From EinmalRB, Tab goes to the one enabled edit of the preset row, then to OK and Cancel, and
  // wraps back to EinmalRB, skipping the other radio buttons.
  const std::pair<std::uint8_t, std::vector<QString>> cases[] = {
      {1, {"StundeEdit", "OKBt", "AbbrechenBt", "EinmalRB"}},
      {3, {"StundenEdit", "OKBt", "AbbrechenBt", "EinmalRB"}},
      {4, {"TageEdit", "OKBt", "AbbrechenBt", "EinmalRB"}},
  };
  for (const auto& [turnus, expected] : cases) {
    SCOPED_TRACE(int(turnus));
    std::vector<QString> walked;
    WhenModalOpens<TErinnerungForm>([&](TErinnerungForm& form) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
      Row(form, "EinmalRB")->setFocus();
      for (std::size_t step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(QApplication::focusWidget()->objectName());
      }
      Button(form, "AbbrechenBt")->click();
    });
    // The result is not checked, because every case ends with Cancel.
    EditErinnerung(Schedule(turnus, 5));
    EXPECT_EQ(walked, expected);
  }
}

// StundenEditKeyPress takes the key by reference and turns a rejected key into a null QChar; it is
// called with a null sender here. The string ends with "\b", so Backspace must pass unchanged.
TEST(ErinnerungFormKeyPress, OnlyDigitsAndBackspacePass) {
  TErinnerungForm form;
  for (const char ch : std::string("0123456789\b")) {
    QChar key(ch);
    form.StundenEditKeyPress(nullptr, key);
    EXPECT_EQ(key, QChar(ch)) << int(ch);
  }
  // U+0663 is an Arabic-Indic digit, so only ASCII digits count as digits here.
  for (const char16_t ch : std::u16string(u"a-+,. Z\u00E4\u0663")) {
    QChar key(ch);
    form.StundenEditKeyPress(nullptr, key);
    EXPECT_TRUE(key.isNull()) << int(ch);
  }
}

// Each edit starts at 12. "+-a," typed at the start leaves 12. At the end, Backspace removes the 2
// and "x3" adds only the 3, giving 13.
TEST(ErinnerungFormKeyPress, TypingIntoASpinEditIgnoresSignsAndLetters) {
  TErinnerungForm form;
  for (const char* name : kEdits) {
    SCOPED_TRACE(name);
    QSpinBox* edit = Edit(form, name);
    // The edit is enabled explicitly so that typed keys reach it whatever row is selected.
    edit->setEnabled(true);
    edit->setValue(12);
    // A plus sign is a valid start of a number to the spin edit itself.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, "+-a,");
    EXPECT_EQ(edit->text(), QString("12"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "x3");
    EXPECT_EQ(edit->value(), 13);
  }
}

}  // namespace
}  // namespace quintrelo
