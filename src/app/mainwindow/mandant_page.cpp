#include "app/mainwindow/mandant_page.h"

#include <QListWidget>
#include <QVBoxLayout>

#include <utility>

namespace quintrelo {

TMandantPage::TMandantPage(std::int32_t cap) : TabSheet(new QWidget) {
  TabSheet->setProperty("Tag", cap);
}

TMandantPage::~TMandantPage() {
  delete ListBox;
  delete TabSheet;
}

void TMandantPage::SetLines(QStringList lines) {
  lines_ = std::move(lines);
}

void TMandantPage::ShowListBox() {
  if (ListBox) {
    return;
  }
  ListBox = new QListWidget(TabSheet);
  // The list box fills the sheet.
  auto* layout = new QVBoxLayout(TabSheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox);
  // All lines in one insertion: the list is laid out once, not per line.
  ListBox->addItems(std::exchange(lines_, {}));
  ListBox->show();
}

}  // namespace quintrelo
