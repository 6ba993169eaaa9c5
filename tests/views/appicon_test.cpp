// The program icon from its build-time renderings, and the tray icon's day number.

#include "views/appicon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace orv {
namespace {

/// Pixels darker than mid-grey inside the lower part of the icon (the page's
/// weeks, where the day number goes).
int DarkPixelsOnThePage(const QImage& image)
{
  int dark = 0;
  for (int y = image.height() * 45 / 100; y < image.height() * 88 / 100; ++y)
    for (int x = image.width() / 8; x < image.width() * 7 / 8; ++x)
      if (qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 200)
        ++dark;
  return dark;
}

TEST(AppIcon, EverySizeFrom16To256IsRendered)
{
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  // A real picture, not an empty one: the red header is in the 16-pixel one too.
  const QImage small = icon.pixmap(QSize(16, 16)).toImage();
  int red = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (qRed(small.pixel(x, y)) > 150 && qGreen(small.pixel(x, y)) < 100)
        ++red;
  EXPECT_GT(red, 5);
}

TEST(AppIcon, TheTrayIconCarriesTheDayAtBothPixelRatios)
{
  for (const int size : kTrayIconSizes) {
    const QIcon five = TrayDayIcon(5);
    const QIcon twentyEight = TrayDayIcon(28);
    for (const qreal ratio : {1.0, 2.0}) {
      const QPixmap pixmap = five.pixmap(QSize(size, size), ratio);
      EXPECT_EQ(pixmap.size(), QSize(size, size) * ratio) << size << " @" << ratio;
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
      const QImage a = pixmap.toImage();
      const QImage b = twentyEight.pixmap(QSize(size, size), ratio).toImage();
      EXPECT_GT(DarkPixelsOnThePage(a), 0) << "a number is drawn at " << size << " @" << ratio;
      EXPECT_NE(a, b) << "the days differ at " << size << " @" << ratio;
    }
    // Drawn at the 2x pixels, not the 1x picture blown up.
    const QImage sharp = five.pixmap(QSize(size, size), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage blown = five.pixmap(QSize(size, size), 1.0)
                             .toImage()
                             .scaled(size * 2, size * 2)
                             .convertToFormat(QImage::Format_ARGB32);
    EXPECT_NE(sharp, blown) << size;
  }
}

} // namespace
} // namespace orv
