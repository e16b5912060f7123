/*
 * Switches the whole process to de_DE.UTF-8 while it lives, then restores the previous locale
 * name.
 */
#include "support/german_locale.h"

#include <clocale>

namespace quintrelo::test_support {

GermanLocale::GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
  active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

GermanLocale::~GermanLocale() {
  std::setlocale(LC_ALL, previous_.c_str());
}

}  // namespace quintrelo::test_support
