// The main window's own pictures on a 2x screen: drawn at the screen's pixels,
// not a 1x picture enlarged.

#include "mainwindow_fixture.h"

#include <QIcon>
#include <QPixmap>

namespace orv::test {
namespace {

TEST_F(MainWindowTest, YearPanelGlyphsAreDrawnForTwiceThePixels)
{
  OpenShown();
  for (const char* name :
       {"bbtYearPrev", "bbtMonthPrev", "bbtYearMonthCurrent", "bbtMonthNext", "bbtYearNext"}) {
    QToolButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    const QPixmap normal = button->icon().pixmap(QSize(16, 16), 1.0);
    const QPixmap doubled = button->icon().pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(normal.size(), QSize(16, 16)) << name;
    EXPECT_EQ(doubled.size(), QSize(32, 32)) << name;
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0) << name;
    // Its own drawing: the 1x glyph enlarged would repeat every pixel in 2 x 2
    // blocks; the edges of a shape drawn at 2x do not.
    const QImage image = doubled.toImage();
    bool blocky = true;
    for (int y = 0; y < 32 && blocky; y += 2)
      for (int x = 0; x < 32 && blocky; x += 2)
        blocky = image.pixel(x, y) == image.pixel(x + 1, y) && image.pixel(x, y) == image.pixel(x, y + 1) &&
                 image.pixel(x, y) == image.pixel(x + 1, y + 1);
    EXPECT_FALSE(blocky) << name;
  }
}

} // namespace
} // namespace orv::test
