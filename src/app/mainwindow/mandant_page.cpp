#include "app/mainwindow/mandant_page.h"

#include <QFontMetricsF>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <utility>

#include "app/mainwindow/lines_bound.h"
#include "app/mainwindow/page_line_delegate.h"

namespace quintrelo {

namespace {

// A list of the lines that only shows them. Qt would measure each line of a
// list at its first layout; this one measures its lines' characters instead.
QListView* NewListBox(QStringList lines, QWidget* sheet) {
  auto* list = new QListView(sheet);
  list->setObjectName(QStringLiteral("ListBox"));
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const TLinesBound bound = BoundLines(lines, QFontMetricsF(list->font()));
  // Alike in height too unless a line breaks: then the list lays out each
  // line, at the cost of a count of its line breaks.
  list->setUniformItemSizes(!bound.multiLine);
  list->setItemDelegate(new TPageLineDelegate(bound, list));
  list->setModel(new QStringListModel(std::move(lines), list));
  return list;
}

}  // namespace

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
  ListBox = NewListBox(std::exchange(lines_, {}), TabSheet);
  // The list box fills the sheet.
  auto* layout = new QVBoxLayout(TabSheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox);
  ListBox->show();
}

}  // namespace quintrelo
