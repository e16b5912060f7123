#pragma once

#include <QSize>
#include <QStyledItemDelegate>

#include "app/mainwindow/lines_bound.h"

namespace quintrelo {

// Sizes the lines of a page's list all alike, as wide as the widest one can
// be drawn, so that the list measures one line instead of each, and its
// horizontal scroll bar reaches the end of the widest. A line with line
// breaks is as many lines high.
class TPageLineDelegate : public QStyledItemDelegate {
 public:
  TPageLineDelegate(TLinesBound bound, QObject* parent);

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QSize MeasureLineSize(const QStyleOptionViewItem& option, const QAbstractItemModel& model) const;

  TLinesBound bound_;
  // Measured with the first option the list asks with: its font.
  mutable QSize lineSize_;
};

}  // namespace quintrelo
