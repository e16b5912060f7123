#include "app/mainwindow/main_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace quintrelo {
namespace {

// Without the SVG image plugin the icon loads as an empty image, silently.
TEST(MainIcon, DrawsThePictureOfTheResource) {
  const QImage image = MainIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255) << "the bell's body is opaque";
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner outside the circle is clear";
}

}  // namespace
}  // namespace quintrelo
