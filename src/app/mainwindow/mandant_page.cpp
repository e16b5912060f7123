#include "app/mainwindow/mandant_page.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace quintrelo {

TMandantPage::TMandantPage(std::int32_t cap) : ListBox(nullptr), TabSheet(new QWidget) {
  TabSheet->setProperty("Tag", cap);
  ListBox = new QListWidget(TabSheet);
  // The list box fills the sheet.
  auto* layout = new QVBoxLayout(TabSheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox);
}

TMandantPage::~TMandantPage() {
  delete ListBox;
  delete TabSheet;
}

}  // namespace quintrelo
