/*
 * Lets a spin edit hold, while the user types, a number of digits above its maximum and replaces
 * it by the maximum once the input is fixed up. Any other text goes through QSpinBox's own
 * validation.
 */
#include "app/reminder/spin_edit.h"

#include <algorithm>

namespace quintrelo {

// Also true for more digits than an int holds.
bool TSpinEdit::IsDigitsAboveMaximum(const QString& input) const {
  const bool digits = !input.isEmpty() && std::all_of(input.begin(), input.end(), [](QChar ch) {
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
  });
  if (!digits) {
    return false;
  }
  bool isInt = false;
  const int value = input.toInt(&isInt);
  // A failed toInt counts as above the maximum, so "99999999999" becomes the maximum.
  return !isInt || value > maximum();
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
  if (IsDigitsAboveMaximum(input)) {
    return QValidator::Intermediate;
  }
  return QSpinBox::validate(input, pos);
}

void TSpinEdit::fixup(QString& input) const {
  if (IsDigitsAboveMaximum(input)) {
    input = textFromValue(maximum());
    return;
  }
  QSpinBox::fixup(input);
}

}  // namespace quintrelo
