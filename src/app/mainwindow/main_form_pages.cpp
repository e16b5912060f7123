// The client tab pages of the main window: one tab per client, rebuilt from
// nothing whenever the alarm model has evaluated a new version.
#include <QListWidget>
#include <QStringList>

#include "alarms/model/alarm.h"
#include "alarms/model/mandant_alarm.h"
#include "app/mainwindow/main_form.h"
#include "tools/text/charset.h"
#include "ui_MainForm.h"

namespace quintrelo {

namespace {

// Every client gets a page, also one without an alarm.
constexpr char kNoData[] = "Es sind keine Daten vorhanden.";

QStringList ToStringList(const TStrings& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) {
    list.append(QString::fromStdString(line));
  }
  return list;
}

}  // namespace

TMandantPage& TMainForm::AddPage(const TMandantAlarm& mandant) {
  Pages.push_back(std::make_unique<TMandantPage>(mandant.Cap));
  return *Pages.back();
}

void TMainForm::ClearPages() {
  for (std::unique_ptr<TMandantPage>& page : Pages) {
    page.reset();
  }
  Pages.clear();
  ui->Page->hide();
}

void TMainForm::RebuildPages() {
  ClearPages();
  // Sheets that belong to no page; there are none in normal operation.
  for (int index = ui->Page->count() - 1; index >= 0; --index) {
    delete ui->Page->widget(index);
  }
  TStrings lines;
  for (std::int32_t index = 0; index < AlarmModel->MandantCount(); ++index) {
    const TMandantAlarm& mandant = AlarmModel->GetMandant(index);
    lines.clear();
    mandant.GetAlarmText(lines);
    if (lines.empty()) {
      lines.push_back(kNoData);
    }
    TMandantPage& page = AddPage(mandant);
    ui->Page->addTab(page.TabSheet, QString::fromStdString(Latin1ToUtf8(mandant.Bez)));
    // All lines in one insertion: the list is laid out once, not per line.
    page.ListBox->addItems(ToStringList(lines));
    ui->Page->show();
  }
}

}  // namespace quintrelo
