// The client tab pages of the main window: one tab per client, rebuilt from
// nothing whenever the alarm model has evaluated a new version.
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>

#include "alarms/model/alarm.h"
#include "alarms/model/mandant_alarm.h"
#include "app/mainwindow/main_form.h"
#include "app/mainwindow/shown_text.h"
#include "tools/text/charset.h"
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
  return ShownText(Latin1ToUtf8(bez)).replace(QChar(u'&'), QStringLiteral("&&"));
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
  // Qt lays out every tab of a tab bar at each insertion, hidden tabs at a
  // fraction of the cost: each tab after the first stays hidden until all
  // are in, and then the bar is laid out once.
  QTabBar* bar = ui->Page->tabBar();
  TStrings lines;
  for (std::int32_t index = 0; index < AlarmModel->MandantCount(); ++index) {
    const TMandantAlarm& mandant = AlarmModel->GetMandant(index);
    lines.clear();
    mandant.GetAlarmText(lines);
    if (lines.empty()) {
      lines.push_back(kNoData);
    }
    TMandantPage& page = AddPage(mandant);
    page.SetLines(ToShownLines(lines));
    const int tab = ui->Page->addTab(page.TabSheet, TabCaption(mandant.Bez));
    bar->setTabVisible(tab, tab == 0);
  }
  for (int tab = 1; tab < bar->count(); ++tab) {
    bar->setTabVisible(tab, true);
  }
  ui->Page->setVisible(!Pages.empty());
}

}  // namespace quintrelo
