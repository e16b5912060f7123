// The client tab pages of the main window: one tab per client, rebuilt from
// nothing whenever the alarm model has evaluated a new version.
#include <QCoreApplication>
#include <QHoverEvent>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "alarms/model/alarm.h"
#include "alarms/model/mandant_alarm.h"
#include "app/mainwindow/main_form.h"
#include "app/mainwindow/shown_text.h"
#include "ui_MainForm.h"

namespace quintrelo {

namespace {

// Every client gets a page, also one without an alarm.
constexpr char kNoData[] = "Es sind keine Daten vorhanden.";

QStringList ToShownLines(const TStrings& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) {
    list.append(ShownText(line));
  }
  return list;
}

// The tab bar reads "&" as the mark of a shortcut letter; "&&" draws one "&".
QString TabCaption(const std::string& bez) {
  return ShownLatin1Text(bez).replace(QChar(u'&'), QStringLiteral("&&"));
}

// Hover events set where the tab bar believes the pointer to be.
void SendHover(QTabBar* bar, QEvent::Type type, QPoint position) {
  QHoverEvent event(type, position, bar->mapToGlobal(position), QPointF(-1, -1));
  QCoreApplication::sendEvent(bar, &event);
}

}  // namespace

TMandantPage& TMainForm::AddPage(const TMandantAlarm& mandant) {
  Pages.push_back(std::make_unique<TMandantPage>(mandant.Cap));
  return *Pages.back();
}

void TMainForm::ClearPages() {
  ReplacePageControl();
  // Their controls went with the old page control.
  Pages.clear();
}

// Deleting the old page control whole frees its sheets at once; taking its
// tabs out one by one costs time in proportion to the tabs left, per tab.
void TMainForm::ReplacePageControl() {
  QTabWidget* old = ui->Page;
  auto* page = new QTabWidget(this);
  page->setObjectName(old->objectName());
  page->setGeometry(old->geometry());
  page->hide();
  setTabOrder(ui->quintreloBt, page);
  setTabOrder(page, ui->ErinnerungBt);
  if (old->isAncestorOf(focusWidget())) {
    page->setFocus();
  }
  old->blockSignals(true);
  delete old;
  ui->Page = page;
  connect(page, &QTabWidget::currentChanged, this, [this](int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < Pages.size()) {
      Pages[static_cast<std::size_t>(index)]->ShowListBox();
    }
  });
}

void TMainForm::RebuildPages() {
  ClearPages();
  TStrings lines;
  QStringList captions;
  for (std::int32_t index = 0; index < AlarmModel->MandantCount(); ++index) {
    const TMandantAlarm& mandant = AlarmModel->GetMandant(index);
    lines.clear();
    mandant.GetAlarmText(lines);
    if (lines.empty()) {
      lines.push_back(kNoData);
    }
    AddPage(mandant).SetLines(ToShownLines(lines));
    captions.append(TabCaption(mandant.Bez));
  }
  PlaceTabs(captions);
  ui->Page->setVisible(!Pages.empty());
}

// Qt lays out every tab of a bar at each insertion, hidden tabs at a fraction
// of the cost, and faster when the bar's tabs lie close together in memory,
// as they do when nothing else is made between the insertions. So the tabs
// go in one after the other, each hiding the one before it (the first stays
// up as the current tab), and come out together, for one layout at the end.
// Each insertion also looks for the tab under the pointer, through every tab
// unless the current one holds it: while the tabs go in, the bar is told the
// pointer rests on the first tab, and then that it has left.
void TMainForm::PlaceTabs(const QStringList& captions) {
  QTabBar* bar = ui->Page->tabBar();
  for (qsizetype index = 0; index < captions.size(); ++index) {
    const int tab =
        ui->Page->addTab(Pages[static_cast<std::size_t>(index)]->TabSheet, captions[index]);
    if (tab == 0) {
      SendHover(bar, QEvent::HoverMove, bar->tabRect(0).center());
    } else if (tab > 1) {
      bar->setTabVisible(tab - 1, false);
    }
  }
  SendHover(bar, QEvent::HoverLeave, QPoint(-1, -1));
  for (int tab = 1; tab < bar->count(); ++tab) {
    bar->setTabVisible(tab, true);
  }
}

}  // namespace quintrelo
