#pragma once

#include <cstdint>

class QListWidget;
class QWidget;

namespace quintrelo {

// One client's tab: a tab sheet with a list box of the client's alarm lines.
// The page owns both controls and frees them, which takes the tab out of the
// page control.
class TMandantPage {
 public:
  // The tab sheet keeps Cap as its property "Tag".
  explicit TMandantPage(std::int32_t cap);
  ~TMandantPage();
  TMandantPage(const TMandantPage&) = delete;
  TMandantPage& operator=(const TMandantPage&) = delete;

  QListWidget* ListBox;
  QWidget* TabSheet;
};

}  // namespace quintrelo
