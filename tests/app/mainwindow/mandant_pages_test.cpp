#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "main_form_fixture.h"
#include "support/qt_print.h"
#include "support/scripted_answerer.h"

namespace quintrelo::test_support {
namespace {

// Three clients in file order: one with its details on and two bookings in
// alarm, one without items, and one with its details off, whose name and
// first description hold ISO-8859-1 umlauts.
constexpr char kThreeClients[] =
    "<ALARM><VERSION>1</VERSION>"
    "<MANDANT><CAP>11</CAP><BEZ>Privat</BEZ><DETAILS>1</DETAILS><TERMINBUCHUNGEN>"
    "<TERMINBUCHUNG><DESC>Miete</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE></TERMINBUCHUNG>"
    "<TERMINBUCHUNG><DESC>Strom</DESC><PROGNOSE><DATUM>01.05.26</DATUM></PROGNOSE></TERMINBUCHUNG>"
    "</TERMINBUCHUNGEN></MANDANT>"
    "<MANDANT><CAP>22</CAP><BEZ>Verein</BEZ></MANDANT>"
    "<MANDANT><CAP>-3</CAP><BEZ>M\xFCller</BEZ><TERMINBUCHUNGEN>"
    "<TERMINBUCHUNG><DESC>Beitrag f\xE4llig</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE>"
    "</TERMINBUCHUNG>"
    "<TERMINBUCHUNG><DESC>Zweite</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE></TERMINBUCHUNG>"
    "</TERMINBUCHUNGEN></MANDANT>"
    "</ALARM>";

constexpr char kTwoClientsOfOneName[] =
    "<ALARM><VERSION>2</VERSION>"
    "<MANDANT><CAP>5</CAP><BEZ>Gleich</BEZ></MANDANT>"
    "<MANDANT><CAP>6</CAP><BEZ>Gleich</BEZ></MANDANT>"
    "</ALARM>";

constexpr char kNoClient[] = "<ALARM><VERSION>3</VERSION></ALARM>";

// A client element without child elements is a cast error.
constexpr char kBrokenClient[] = "<ALARM><VERSION>9</VERSION><MANDANT>Text</MANDANT></ALARM>";

struct Tab {
  QString caption;
  int tag;
  QStringList lines;

  friend bool operator==(const Tab&, const Tab&) = default;
  friend void PrintTo(const Tab& tab, std::ostream* out) {
    *out << tab.caption.toStdString() << " [" << tab.tag << "] "
         << tab.lines.join(" | ").toStdString();
  }
};

class MandantPagesTest : public MainFormTest {
 protected:
  std::vector<Tab> Tabs() const {
    std::vector<Tab> tabs;
    auto* page = Child<QTabWidget>("Page");
    for (int index = 0; index < page->count(); ++index) {
      QWidget* sheet = page->widget(index);
      QStringList lines;
      for (const QListWidget* list : sheet->findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row) {
          lines << list->item(row)->text();
        }
      }
      tabs.push_back({page->tabText(index), sheet->property("Tag").toInt(), lines});
    }
    return tabs;
  }

  bool PageShown() const { return !Child<QTabWidget>("Page")->isHidden(); }
};

TEST_F(MandantPagesTest, OneTabPerClientRebuiltForEveryNewVersion) {
  WriteSettings("[Alarm]\nTurnus=0\n");
  WriteAlarmFile(kThreeClients, 300);
  TMainForm& form = CreateForm();
  EXPECT_TRUE(PageShown());
  EXPECT_EQ(Tabs(), (std::vector<Tab>{
                        {"Privat", 11, {"Miete", "Strom"}},
                        {"Verein", 22, {"Es sind keine Daten vorhanden."}},
                        {QString::fromUtf8("Müller"), -3, {QString::fromUtf8("Beitrag fällig")}},
                    }));

  WriteAlarmFile(kTwoClientsOfOneName, 200);
  form.TimerTimer();
  EXPECT_TRUE(PageShown());
  EXPECT_EQ(Tabs(), (std::vector<Tab>{{"Gleich", 5, {"Es sind keine Daten vorhanden."}},
                                      {"Gleich", 6, {"Es sind keine Daten vorhanden."}}}));

  WriteAlarmFile(kNoClient, 100);
  form.TimerTimer();
  EXPECT_FALSE(PageShown());
  EXPECT_TRUE(Tabs().empty());
}

TEST_F(MandantPagesTest, PagesStayWhenTheFileGoesOrKeepsItsVersion) {
  WriteSettings("[Alarm]\nTurnus=0\n");
  WriteAlarmFile(kTwoClientsOfOneName, 300);
  TMainForm& form = CreateForm();
  ASSERT_EQ(Tabs().size(), 2u);
  std::remove((AppDir() + "qdaten/alarm.rup").c_str());
  form.TimerTimer();
  EXPECT_EQ(Tabs().size(), 2u);
  WriteAlarmFile("<ALARM><VERSION>2</VERSION><MANDANT><CAP>7</CAP></MANDANT></ALARM>", 200);
  form.TimerTimer();
  EXPECT_EQ(Tabs().size(), 2u);
}

TEST_F(MandantPagesTest, AnErrorOfTheFirstRefreshIsReportedAndTheWindowStillCreated) {
  ScriptedAnswerer answerer({mrOk});
  WriteSettings("[Alarm]\nTurnus=0\n");
  WriteAlarmFile(kBrokenClient, 300);
  TMainForm& form = CreateForm();
  ASSERT_EQ(answerer.Asked().size(), 1u);
  const MessageDlgRequest& request = answerer.Asked()[0];
  EXPECT_EQ(request.Caption, "quintrelo Alarmfunktion");
  EXPECT_EQ(request.Text, "Invalid type cast");
  EXPECT_EQ(request.DlgType, mtError);
  EXPECT_EQ(request.Buttons, MsgDlgButtons({mbOK, mbCancel}));
  EXPECT_TRUE(Child<QTimer>("Timer")->isActive());
  EXPECT_FALSE(form.isVisible());

  // The guard is free again: the next tick refreshes.
  WriteAlarmFile(kTwoClientsOfOneName, 200);
  form.TimerTimer();
  EXPECT_EQ(Tabs().size(), 2u);
  EXPECT_EQ(answerer.Asked().size(), 1u);
}

TEST_F(MandantPagesTest, AnErrorOfATickSkipsItsReminderAndTheNextTickRefreshes) {
  ScriptedAnswerer answerer({mrOk});
  WriteSettings("[Alarm]\nLetzte=46174,5\nTurnus=2\nNummer=1\n");
  WriteAlarmFile(kTwoClientsOfOneName, 300);
  TMainForm& form = CreateForm();
  ASSERT_TRUE(answerer.Asked().empty());
  WriteAlarmFile(kBrokenClient, 200);
  clock_.now = kFirstOfJune + 14 * kHour;  // the reminder is due

  // The error leaves the tick at the event loop, where the dialog shows it.
  auto* timer = Child<QTimer>("Timer");
  answerer.beforeAnswer = [timer](std::size_t) { timer->stop(); };
  timer->start(0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !answerer.Asked().empty(); }, 5000));
  ASSERT_EQ(answerer.Asked().size(), 1u);
  EXPECT_EQ(answerer.Asked()[0].Text, "Invalid type cast");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("1.6.2026 13:00"));

  WriteAlarmFile(kThreeClients, 100);
  form.TimerTimer();
  EXPECT_EQ(Tabs().size(), 3u);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Child<QLabel>("NaechsteLB")->text(), QString("1.6.2026 15:00"));
}

TEST_F(MandantPagesTest, CancelInTheErrorDialogEndsTheProgramAndSavesTheSchedule) {
  ScriptedAnswerer answerer({mrCancel});
  WriteAlarmFile(kBrokenClient, 300);
  CreateForm();
  ASSERT_EQ(answerer.Asked().size(), 1u);
  const LoopGuard guard;
  EXPECT_EQ(QApplication::exec(), 0);
  DestroyForm();
  EXPECT_EQ(Settings(), "[Alarm]\nTurnus=1\nNummer=1\nLetzte=46174,5\n");
}

}  // namespace
}  // namespace quintrelo::test_support
