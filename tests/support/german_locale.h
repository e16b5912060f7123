#pragma once

#include <string>

namespace quintrelo::test_support {

// While it lives, the process runs under the German locale of the program's
// users, whose decimal mark is ",": number texts written or read meanwhile
// show whether they wrongly follow the locale. test.sh makes sure the locale
// exists.
class GermanLocale {
 public:
  GermanLocale();
  ~GermanLocale();
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  bool Active() const { return active_; }

 private:
  std::string previous_;
  bool active_ = false;
};

}  // namespace quintrelo::test_support
