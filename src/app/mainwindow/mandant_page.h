#pragma once

#include <QPointer>
#include <QStringList>

#include <cstdint>

class QListView;
class QWidget;

namespace quintrelo {

// One client's tab: a tab sheet with a list box of the client's alarm lines.
// The page frees both controls unless the page control they were placed on
// took them with it.
class TMandantPage {
 public:
  // The tab sheet keeps Cap as its property "Tag".
  explicit TMandantPage(std::int32_t cap);
  ~TMandantPage();
  TMandantPage(const TMandantPage&) = delete;
  TMandantPage& operator=(const TMandantPage&) = delete;

  // The lines the list box shows once it is made.
  void SetLines(QStringList lines);
  // Makes the list box, filled with the lines, when there is none yet. A
  // list box costs some twenty kilobytes, so a page makes it only when its
  // tab is first brought up, not for each of thousands of clients.
  void ShowListBox();

  QPointer<QListView> ListBox;
  QPointer<QWidget> TabSheet;

 private:
  QStringList lines_;
};

}  // namespace quintrelo
