#include "views/model/cellsizing.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(SizeColumns, FittingWithGridLinesShareTheWidth)
{
  // 500 pixels, 32 area columns, a 1-pixel grid: 495 / 32 = 15 per column, the
  // 19 pixels left go to the margins as 9 and 10, the last column is 16 wide.
  const TAxisSizes s = SizeColumns(true, 500, 32, 1, 24);
  EXPECT_EQ(s.cell, 15);
  EXPECT_EQ(s.leading, 9);
  EXPECT_EQ(s.trailing, 10);
  EXPECT_EQ(s.last, 16);
  EXPECT_EQ(s.leftover, 0);
}

TEST(SizeColumns, StoredWidthOverflowsNarrowWindows)
{
  const TAxisSizes s = SizeColumns(false, 500, 32, 0, 24);
  EXPECT_EQ(s.cell, 24);
  EXPECT_EQ(s.leading, 2);
  EXPECT_EQ(s.trailing, 2);
  EXPECT_EQ(s.leftover, 500 - 24 * 32 - 4);
  // Wide enough: the margins take what is left and nothing overflows.
  const TAxisSizes wide = SizeColumns(false, 1000, 32, 0, 24);
  EXPECT_EQ(wide.leading + wide.trailing, 1000 - 24 * 32);
  EXPECT_EQ(wide.leftover, 0);
}

TEST(SizeColumns, MarginsKeepTwoPixelsEvenWhenTheyOverflow)
{
  // 24 x 20 = 480 leaves 1 pixel: both margins still take 2, so 3 pixels overflow.
  const TAxisSizes s = SizeColumns(false, 481, 20, 0, 24);
  EXPECT_EQ(s.leading, 2);
  EXPECT_EQ(s.trailing, 2);
  EXPECT_EQ(s.leftover, -3);
}

TEST(SizeColumns, TinyWindowStillGetsOnePixelCells)
{
  EXPECT_EQ(SizeColumns(true, 3, 32, 1, 24).cell, 1);
  EXPECT_EQ(SizeRows(true, 0, 24, 0, 20).cell, 1);
}

TEST(SizeRows, MarginRowsKeepNoPixels)
{
  // 26 rows of a 3-per-column grid (24 area rows) in 500 pixels: 20 each, 20 left.
  const TAxisSizes s = SizeRows(true, 500, 24, 0, 10);
  EXPECT_EQ(s.cell, 20);
  EXPECT_EQ(s.leading, 10);
  EXPECT_EQ(s.trailing, 10);
  EXPECT_EQ(s.leftover, 0);
  const TAxisSizes exact = SizeRows(true, 481, 24, 1, 10);
  EXPECT_EQ(exact.cell, 20);
  EXPECT_EQ(exact.leading, 0);
  EXPECT_EQ(exact.trailing, 0);
  EXPECT_EQ(exact.last, 21);
  EXPECT_EQ(SizeRows(false, 300, 24, 0, 20).leftover, 300 - 480);
}

} // namespace
} // namespace orv
