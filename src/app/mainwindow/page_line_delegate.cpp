#include "app/mainwindow/page_line_delegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace quintrelo {

namespace {

int LinesOf(const QModelIndex& index) {
  return 1 + static_cast<int>(index.data().toString().count(QLatin1Char('\n')));
}

// The styles pad an item's text by the focus frame's margin and one pixel
// on either side.
int TextFrameWidth(const QStyleOptionViewItem& option) {
  const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
  return 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1);
}

}  // namespace

TPageLineDelegate::TPageLineDelegate(TLinesBound bound, QObject* parent)
    : QStyledItemDelegate(parent), bound_(bound) {}

QSize TPageLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  if (!lineSize_.isValid()) {
    lineSize_ = MeasureLineSize(option, *index.model());
  }
  return {lineSize_.width(), lineSize_.height() * LinesOf(index)};
}

// The style measures the line with the greatest bound; the others are given
// room for their bound.
QSize TPageLineDelegate::MeasureLineSize(const QStyleOptionViewItem& option,
                                         const QAbstractItemModel& model) const {
  const QModelIndex widest = model.index(static_cast<int>(bound_.widestRow), 0);
  const QSize measured = QStyledItemDelegate::sizeHint(option, widest);
  const int width = std::max(measured.width(), qCeil(bound_.width) + TextFrameWidth(option));
  return {width, measured.height() / LinesOf(widest)};
}

}  // namespace quintrelo
