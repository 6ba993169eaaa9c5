// Painting on a 2x screen: lines that are one pixel of the layout become exactly
// two device pixels, aligned to the device grid, never a blurred three nor a
// half-covered one; nothing drawn at 1x and enlarged.

#include "calendargrid_test_fixture.h"

#include "engine/eventkinds.h"
#include "views/calendarhint.h"
#include "views/kzlfontqt.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

/// `widget` painted at device pixel ratio 2, as on a screen scaled by 2.
QImage RenderAt2x(QWidget& widget)
{
  QImage image(widget.size() * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(QColor(255, 0, 255));
  widget.render(&image);
  return image;
}

TEST(HiDpiHint, DayHintFrameIsTwoDevicePixelsOnEverySide)
{
  std::vector<TKzlFont> elements(kSchemeElementCount);
  for (TKzlFont& e : elements) {
    e.name = QStringLiteral("DejaVu Sans");
    e.size = 9;
    e.hAlign = haLeft;
  }
  // The public holidays' tooltip: the frame is the mean of its text and fill.
  elements[16].color = Rgb(0, 0, 0);
  elements[16].backColor = Rgb(200, 200, 0);
  const QColor frame(100, 100, 0);
  const QColor fill(200, 200, 0);
  TOVHintInfo info;
  info.custom = true;
  info.kind = TOVHintInfo::hkDayEvents;
  info.elements = elements;
  info.maximumWidth = 300;
  TEventRecord holiday;
  holiday.text = QStringLiteral("Holiday");
  holiday.dayType = DayTypeFlagOfKind(ekPublicHoliday);
  info.events = {holiday};
  TCalendarHintWindow hint;
  hint.SetInfo(info);
  hint.resize(hint.WindowSize(300));
  const QImage image = RenderAt2x(hint);
  const int w = image.width();
  const int h = image.height();
  ASSERT_EQ(w, 2 * hint.width());
  // Middle of each edge, away from the text: the two outermost device pixels are
  // the frame, the third is not. (A pen of one layout pixel drawn along the edges
  // gives one device pixel on the left and top and a gap on the right and bottom.)
  const int midY = h / 2;
  const int x = w - 6; // right of the text
  for (int i : {0, 1}) {
    EXPECT_EQ(image.pixelColor(i, midY), frame) << "left " << i;
    EXPECT_EQ(image.pixelColor(w - 1 - i, midY), frame) << "right " << i;
    EXPECT_EQ(image.pixelColor(x, i), frame) << "top " << i;
    EXPECT_EQ(image.pixelColor(x, h - 1 - i), frame) << "bottom " << i;
  }
  EXPECT_EQ(image.pixelColor(2, midY), fill);
  // The band stops short of the right frame (by its layout); whatever is there,
  // the frame is not wider on that side nor on the top and bottom.
  EXPECT_NE(image.pixelColor(w - 3, midY), frame);
  EXPECT_NE(image.pixelColor(x, 2), frame);
  EXPECT_NE(image.pixelColor(x, h - 3), frame);
}

TEST_F(CalendarGridTest, GridLinesAreTwoWholeDevicePixelsAtRatioTwo)
{
  m_settings->CalendarGrid().gridWidth = 1;
  MakeYearly(2024);
  ASSERT_TRUE(ShowAndWait(&m_grid));
  const QImage image = RenderAt2x(m_grid);
  const QColor line = ToQColor(m_settings->SchemeElement(seCalendar).color);
  // A day in the middle of a block: lines on its left and top, neighbours all round.
  const std::optional<TGridPos> pos = m_view->PositionOfDate(EncodeDate(2024, 1, 17));
  ASSERT_TRUE(pos);
  const QRect cell = m_grid.CellRect(pos->col, pos->row).translated(m_grid.viewport()->pos());
  ASSERT_FALSE(cell.isEmpty());
  // Scan across the left line two layout pixels below the top line (no text
  // there) and down the top line near the right edge.
  const int y = 2 * cell.top() + 4;
  const int left = 2 * cell.left();
  EXPECT_NE(image.pixelColor(left - 1, y), line);
  EXPECT_EQ(image.pixelColor(left, y), line);
  EXPECT_EQ(image.pixelColor(left + 1, y), line);
  EXPECT_NE(image.pixelColor(left + 2, y), line);
  const int x = 2 * cell.right() - 2;
  const int top = 2 * cell.top();
  EXPECT_NE(image.pixelColor(x, top - 1), line);
  EXPECT_EQ(image.pixelColor(x, top), line);
  EXPECT_EQ(image.pixelColor(x, top + 1), line);
  EXPECT_NE(image.pixelColor(x, top + 2), line);
  // The cell's fill on both sides of the line is one colour: no blending.
  EXPECT_EQ(image.pixelColor(left + 2, y), image.pixelColor(x, top + 2));
}

} // namespace
} // namespace orv::test
