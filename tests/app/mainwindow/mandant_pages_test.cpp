#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <string>
#include <vector>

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
  // What each tab shows when the user brings it up.
  std::vector<Tab> Tabs() const {
    std::vector<Tab> tabs;
    auto* page = Child<QTabWidget>("Page");
    for (int index = 0; index < page->count(); ++index) {
      page->setCurrentIndex(index);
      QWidget* sheet = page->widget(index);
      QStringList lines;
      for (const QListView* list : sheet->findChildren<QListView*>("ListBox")) {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
          lines << list->model()->index(row, 0).data().toString();
        }
      }
      tabs.push_back({page->tabText(index), sheet->property("Tag").toInt(), lines});
    }
    return tabs;
  }

  bool PageShown() const { return !Child<QTabWidget>("Page")->isHidden(); }

  // The caption as the tab bar draws it, "&" read as the shortcut mark.
  QString DrawnCaption(int index) const {
    QAccessibleInterface* bar =
        QAccessible::queryAccessibleInterface(Child<QTabWidget>("Page")->tabBar());
    return bar->child(index)->text(QAccessible::Name);
  }
};

constexpr char kNoData[] = "Es sind keine Daten vorhanden.";

// A version of the file with `count` clients "Mandant <i>" of CAP 10 + i;
// every odd one has a booking "Buchung <i>" in alarm.
std::string ClientsFile(int version, int count) {
  std::string markup = "<ALARM><VERSION>" + std::to_string(version) + "</VERSION>";
  for (int index = 0; index < count; ++index) {
    const std::string number = std::to_string(index);
    markup +=
        "<MANDANT><CAP>" + std::to_string(10 + index) + "</CAP><BEZ>Mandant " + number + "</BEZ>";
    if (index % 2 == 1) {
      markup += "<TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>Buchung " + number +
                "</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE></TERMINBUCHUNG>"
                "</TERMINBUCHUNGEN>";
    }
    markup += "</MANDANT>";
  }
  return markup + "</ALARM>";
}

std::vector<Tab> ExpectedTabs(int count) {
  std::vector<Tab> tabs;
  for (int index = 0; index < count; ++index) {
    const QString number = QString::number(index);
    tabs.push_back({"Mandant " + number,
                    10 + index,
                    {index % 2 == 1 ? "Buchung " + number : QString(kNoData)}});
  }
  return tabs;
}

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

// Each version replaces the pages of the one before, whether the window is
// hidden or open: more clients, fewer, none, and some again.
TEST_F(MandantPagesTest, EveryVersionReplacesThePagesWithTheWindowHiddenOrShown) {
  const int counts[] = {2, 7, 3, 0, 4};
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    WriteSettings("[Alarm]\nTurnus=0\n");
    TMainForm& form = CreateForm();
    if (shown) {
      form.show();
      form.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    int age = 1000;
    for (const int count : counts) {
      SCOPED_TRACE(count);
      WriteAlarmFile(ClientsFile(age, count), age);
      age -= 100;
      form.TimerTimer();
      auto* page = Child<QTabWidget>("Page");
      EXPECT_EQ(PageShown(), count > 0);
      EXPECT_EQ(page->isVisible(), shown && count > 0);
      EXPECT_EQ(page->currentIndex(), count > 0 ? 0 : -1);
      for (int index = 0; index < page->count(); ++index) {
        EXPECT_TRUE(page->isTabVisible(index)) << index;
      }
      // The control the window gives its focus to at creation keeps it.
      EXPECT_TRUE(page->isAncestorOf(form.focusWidget()));
      EXPECT_EQ(Tabs(), ExpectedTabs(count));
      if (shown && count > 0) {
        // Tabs() left the last tab up, brought up after the rebuild.
        const auto* list = page->currentWidget()->findChild<QListView*>("ListBox");
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        // The page control keeps its place in the tab order.
        Child<QPushButton>("quintreloBt")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(page->isAncestorOf(QApplication::focusWidget()));
      }
    }
    DestroyForm();
  }
}

// Qt reads "&" in a tab's text as the mark of a shortcut letter.
TEST_F(MandantPagesTest, TabsShowAmpersandsOfTheName) {
  const struct {
    const char* bez;  // as the file writes it, ISO-8859-1
    const char* shown;
  } cases[] = {
      {"&amp;", "&"},
      {"&amp;&amp;&amp;", "&&&"},
      {"B\xE4"
       "ckerei K\xF6hler &amp; S\xF6hne",
       "Bäckerei Köhler & Söhne"},
      {"&amp;Konto", "&Konto"},
  };
  WriteSettings("[Alarm]\nTurnus=0\n");
  std::string markup = "<ALARM><VERSION>1</VERSION>";
  for (const auto& c : cases) {
    markup += std::string("<MANDANT><CAP>1</CAP><BEZ>") + c.bez + "</BEZ></MANDANT>";
  }
  WriteAlarmFile(markup + "</ALARM>", 100);
  CreateForm();
  auto* page = Child<QTabWidget>("Page");
  ASSERT_EQ(page->count(), static_cast<int>(std::size(cases)));
  for (int index = 0; index < page->count(); ++index) {
    SCOPED_TRACE(cases[index].shown);
    EXPECT_EQ(DrawnCaption(index), QString::fromUtf8(cases[index].shown));
    EXPECT_TRUE(QKeySequence::mnemonic(page->tabText(index)).isEmpty());
  }
}

// 998 "x", then "ü" as one ISO-8859-1 byte, then 2001 "x": the cut falls
// right after the two-byte "ü" of the converted text.
const std::string kLongLatin1 = std::string(998, 'x') + "\xFC" + std::string(2001, 'x');
const QString kLongShown = QString(998, 'x') + QString::fromUtf8("ü…");

TEST_F(MandantPagesTest, LongTextsAreCutOnScreenWhileTheFingerprintTakesThemWhole) {
  WriteSettings("[Alarm]\nLetzte=46174,5\nTurnus=2\nNummer=1\n");
  WriteAlarmFile(
      "<ALARM><VERSION>1</VERSION><MANDANT><CAP>0</CAP><DETAILS>1</DETAILS>"
      "<TERMINBUCHUNGEN><TERMINBUCHUNG><DESC>" +
          kLongLatin1 +
          "</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE></TERMINBUCHUNG>"
          "</TERMINBUCHUNGEN></MANDANT></ALARM>",
      200);
  TMainForm& form = CreateForm();
  EXPECT_EQ(Tabs(), (std::vector<Tab>{{"", 0, {kLongShown}}}));

  WriteAlarmFile("<ALARM><VERSION>2</VERSION><MANDANT><CAP>0</CAP><BEZ>" + kLongLatin1 +
                     "</BEZ></MANDANT></ALARM>",
                 100);
  clock_.now = kFirstOfJune + 13 * kHour + kMillisecond;  // the reminder is due
  form.TimerTimer();
  EXPECT_EQ(DrawnCaption(0), kLongShown);
  EXPECT_TRUE(form.isVisible());
  DestroyForm();
  // SHA-256 over SHA-256 of the whole name and "000", computed with sha256sum.
  EXPECT_NE(
      Settings().find("Hash=C6911E311F510A54787CBCE7CFDA1FEFD768BFF36C6711B899AC23FF5956AA55\n"),
      std::string::npos)
      << Settings();
}

// One client with its details on and a due booking for each description.
std::string OnePageFile(const std::string& bez, const std::vector<std::string>& descs) {
  std::string markup = "<ALARM><VERSION>1</VERSION><MANDANT><CAP>1</CAP><BEZ>" + bez +
                       "</BEZ><DETAILS>1</DETAILS><TERMINBUCHUNGEN>";
  for (const std::string& desc : descs) {
    markup += "<TERMINBUCHUNG><DESC>" + desc +
              "</DESC><PROGNOSE><DATUM>01.06.26</DATUM></PROGNOSE></TERMINBUCHUNG>";
  }
  return markup + "</TERMINBUCHUNGEN></MANDANT></ALARM>";
}

// The size Qt's own list gives a line when it measures it.
QSize MeasuredByQt(const QString& line, const QFont& font) {
  QListView list;
  list.setFont(font);
  QStringListModel model({line});
  list.setModel(&model);
  return list.sizeHintForIndex(model.index(0, 0));
}

// The bytes 0x80 to 0x9F are typed as Windows-1252 characters.
TEST_F(MandantPagesTest, CaptionsAndLinesShowWindows1252Characters) {
  WriteSettings("[Alarm]\nTurnus=0\n");
  WriteAlarmFile(OnePageFile("Konto \x80 \x96 bar", {"Rate\x85 f\xE4llig \x81"}), 100);
  CreateForm();
  EXPECT_EQ(Tabs(), (std::vector<Tab>{{QString::fromUtf8("Konto € – bar"),
                                       1,
                                       {QString::fromUtf8("Rate… fällig \uFFFD")}}}));
  EXPECT_EQ(DrawnCaption(0), QString::fromUtf8("Konto € – bar"));
}

// A page of thousands of lines whose widest is neither the first, the last
// nor the one of most characters; once with a line of two.
TEST_F(MandantPagesTest, EveryLineCanBeScrolledToAndTheWidestToItsEnd) {
  constexpr int kLines = 3000;
  constexpr int kWidest = 1234;
  constexpr int kMostCharacters = 2000;
  constexpr int kTwoLines = 10;
  const QString widest(400, QChar(u'W'));
  const QString twoLines = QStringLiteral("Zeile eins\nZeile zwei");
  for (const bool withTwoLines : {false, true}) {
    SCOPED_TRACE(withTwoLines ? "a line of two" : "single lines");
    std::vector<std::string> descs;
    for (int row = 0; row < kLines; ++row) {
      descs.push_back("Buchung " + std::to_string(row));
    }
    descs[kWidest] = widest.toStdString();
    descs[kMostCharacters] = std::string(990, 'i');
    if (withTwoLines) {
      descs[kTwoLines] = twoLines.toStdString();
    }
    WriteSettings("[Alarm]\nTurnus=0\n");
    WriteAlarmFile(OnePageFile("Konten", descs), 100);
    TMainForm& form = CreateForm();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* list = Child<QTabWidget>("Page")->currentWidget()->findChild<QListView*>("ListBox");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->rowCount(), kLines);
    const QRect viewport = list->viewport()->rect();
    const auto rectOf = [list](int row) { return list->visualRect(list->model()->index(row, 0)); };

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const QRect last = rectOf(kLines - 1);
    EXPECT_GE(last.top(), viewport.top());
    EXPECT_LE(last.bottom(), viewport.bottom());

    // The bar ends where the widest line does.
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    const QSize widestByQt = MeasuredByQt(widest, list->font());
    EXPECT_GE(rectOf(kWidest).width(), widestByQt.width());
    EXPECT_LE(rectOf(kWidest).width(),
              widestByQt.width() + QFontMetrics(list->font()).horizontalAdvance(u'W'));
    EXPECT_EQ(rectOf(kWidest).right(), viewport.right());

    if (withTwoLines) {
      EXPECT_GE(rectOf(kTwoLines).height(), MeasuredByQt(twoLines, list->font()).height());
      EXPECT_EQ(rectOf(kTwoLines).height(), 2 * rectOf(0).height());
    }
    DestroyForm();
  }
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
