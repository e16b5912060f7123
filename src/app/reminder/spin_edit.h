#pragma once

#include <QSpinBox>

namespace quintrelo {

// A spin edit of the reminder dialog: a whole number clamped into its range.
// Qt's own spin box refuses a digit that would take the number above the
// maximum; this one lets it stand while typing and takes the maximum when
// the input is read.
class TSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  bool IsDigitsAboveMaximum(const QString& input) const;
};

}  // namespace quintrelo
