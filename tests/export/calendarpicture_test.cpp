// The calendar picture: its size from the cell area, the cell sizes, the grid lines
// and the title band; the view's own cell looks in it (a holiday's fill, the grid
// lines, no selection); the title band in the year panel's look; the high-density
// rendering; and the bitmap and PNG files.

#include "picture_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

// --- Size ------------------------------------------------------------------------------------

struct SizeCase {
  const char* name;
  int monthsPerColumn;
  bool verticalWeeks;
  int gridWidth;
  bool panel;
  // Area columns and rows: the grid's ColCount and RowCount less the two margins,
  // from the table of yearly layouts (34 × 26, 30 × 29, 23 × 38, 98 × 10).
  int columns, rows;
};

class PictureSize : public CalendarPictureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PictureSize, IsTheCellAreaTimesTheCellSizePlusTheClosingLineAndTheBand)
{
  const SizeCase& c = GetParam();
  m_settings->Calendar().monthsInCol = c.monthsPerColumn;
  m_settings->Calendar().verticalWeeks = c.verticalWeeks;
  m_settings->CalendarGrid().gridWidth = c.gridWidth;
  m_settings->YearPanel().visible = {c.panel, false};
  MakeHolidayYear();
  // Cells of 24 × 20 (the fixture's yearly sizes); the band is 40 high.
  const QImage image = RenderCalendarPicture(*m_view);
  EXPECT_EQ(image.width(), c.columns * 24 + c.gridWidth);
  EXPECT_EQ(image.height(), c.rows * 20 + c.gridWidth + (c.panel ? 40 : 0));
}

INSTANTIATE_TEST_SUITE_P(Layouts, PictureSize,
                         ::testing::Values(SizeCase{"ThreePerColumnWithGrid", 3, false, 1, false, 32, 24},
                                           SizeCase{"ThreePerColumnWithoutGrid", 3, false, 0, false, 32, 24},
                                           SizeCase{"ThreePerColumnWithPanel", 3, false, 1, true, 32, 24},
                                           SizeCase{"VerticalWeeksFourPerColumn", 4, true, 1, false, 21, 36},
                                           SizeCase{"OneRowOfTwelveWithoutGrid", 1, false, 0, true, 96, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalendarPictureTest, TakesTheCellSizesTheScreenShowsWithAutofit)
{
  // The fitted sizes of the screen, not the stored 24 × 20: (900 - 2 × 2 - 1) / 32
  // columns, (600 - 1) / 24 rows.
  m_settings->CalendarGrid().cellsSizeAutoFit = true;
  m_grid.resize(900, 600);
  MakeHolidayYear();
  const TPictureGeometry g = PictureGeometry(*m_view);
  EXPECT_EQ(g.cellWidth, 27);
  EXPECT_EQ(g.cellHeight, 24);
  EXPECT_EQ(RenderCalendarPicture(*m_view).size(), QSize(32 * 27 + 1, 24 * 24 + 1));
}

TEST_F(CalendarPictureTest, IncludesThePartsScrolledOutOfSight)
{
  // A grid that shows only the first months, scrolled to its top-left.
  m_grid.resize(300, 200);
  MakeHolidayYear();
  m_grid.SetLeftCol(0);
  m_grid.SetTopRow(0);
  ASSERT_GT(m_grid.MaxTopRow(), 0) << "the grid scrolls";
  const TPictureGeometry g = PictureGeometry(*m_view);
  const QImage image = RenderCalendarPicture(*m_view);
  EXPECT_EQ(image.size(), QSize(32 * 24 + 1, 24 * 20 + 1));
  EXPECT_EQ(PixelAt(image, CellOrigin(kChristmas, g) + QPoint(2, 2)), Colour(kHolidayFill))
      << "December, in the last block row, is painted";
}

// --- What the cells show ------------------------------------------------------------------

TEST_F(CalendarPictureTest, HolidayCellHasItsFillAndTheGridLinesCloseTheArea)
{
  MakeHolidayYear();
  const TPictureGeometry g = PictureGeometry(*m_view);
  const QImage image = RenderCalendarPicture(*m_view);
  const QPoint christmas = CellOrigin(kChristmas, g);
  // Inside the cell, clear of the left and top grid lines and of the centred digits.
  EXPECT_EQ(PixelAt(image, christmas + QPoint(2, 2)), Colour(kHolidayFill));
  EXPECT_EQ(PixelAt(image, christmas + QPoint(g.cellWidth - 2, g.cellHeight - 2)), Colour(kHolidayFill));
  EXPECT_NE(PixelAt(image, CellOrigin(kChristmasEve, g) + QPoint(2, 2)), Colour(kHolidayFill));
  // The cell's own left and top lines.
  EXPECT_EQ(PixelAt(image, christmas + QPoint(0, 5)), Colour(kGridLine));
  EXPECT_EQ(PixelAt(image, christmas + QPoint(5, 0)), Colour(kGridLine));
  // The closing lines on the right and at the bottom, all along.
  for (int y = 0; y < image.height(); y += 7)
    ASSERT_EQ(PixelAt(image, {image.width() - 1, y}), Colour(kGridLine)) << "y " << y;
  for (int x = 0; x < image.width(); x += 7)
    ASSERT_EQ(PixelAt(image, {x, image.height() - 1}), Colour(kGridLine)) << "x " << x;
}

TEST_F(CalendarPictureTest, WithoutGridLinesNoLineIsPainted)
{
  m_settings->CalendarGrid().gridWidth = 0;
  MakeHolidayYear();
  const TPictureGeometry g = PictureGeometry(*m_view);
  const QImage image = RenderCalendarPicture(*m_view);
  EXPECT_EQ(PixelAt(image, CellOrigin(kChristmas, g)), Colour(kHolidayFill))
      << "the corner is the cell's fill";
  int linePixels = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      linePixels += PixelAt(image, {x, y}) == Colour(kGridLine) ? 1 : 0;
  EXPECT_EQ(linePixels, 0);
}

TEST_F(CalendarPictureTest, ASelectedRangeIsNotInThePicture)
{
  MakeHolidayYear();
  const QImage plain = RenderCalendarPicture(*m_view);
  m_view->SetRangeEnd(EncodeDate(2024, 12, 1), true);
  m_view->SetRangeEnd(EncodeDate(2024, 12, 31), false);
  ASSERT_TRUE(m_view->RangeShown());
  // On the screen the range is darkened...
  const QImage screen = m_grid.viewport()->grab().toImage();
  const QImage screenPlain = [&] {
    m_view->ClearRange();
    return m_grid.viewport()->grab().toImage();
  }();
  EXPECT_NE(screen, screenPlain) << "the selected look shows on the screen";
  // ...in the picture it is not.
  m_view->SetRangeEnd(EncodeDate(2024, 12, 1), true);
  m_view->SetRangeEnd(EncodeDate(2024, 12, 31), false);
  EXPECT_EQ(RenderCalendarPicture(*m_view), plain);
}

// --- The title band ---------------------------------------------------------------------------

struct BandPixels {
  int text = 0;
  int left = 1 << 30, right = -1;
};

BandPixels TextInBand(const QImage& image, int bandHeight, const QColor& text)
{
  BandPixels b;
  for (int y = 1; y < bandHeight; ++y)
    for (int x = 1; x < image.width() - 1; ++x)
      if (PixelAt(image, {x, y}) == text) {
        ++b.text;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
      }
  return b;
}

TEST_F(CalendarPictureTest, YearPanelShownPutsTheYearInABandAboveTheCells)
{
  MakeHolidayYear();
  const QImage cells = RenderCalendarPicture(*m_view);
  m_settings->YearPanel().visible = {true, false};
  const QImage image = RenderCalendarPicture(*m_view);
  ASSERT_EQ(image.size(), cells.size() + QSize(0, 40));
  // The cells start 40 pixels down, unchanged: the band's bottom edge is the
  // calendar's top line.
  EXPECT_EQ(image.copy(0, 40, cells.width(), cells.height()), cells);
  // The band's fill, and its frame in the grid-line colour meeting the calendar's top line.
  EXPECT_EQ(PixelAt(image, {3, 3}), Colour(kPanelFill));
  for (const QPoint p : {QPoint(0, 20), QPoint(image.width() - 1, 20), QPoint(image.width() / 3, 0),
                         QPoint(image.width() / 3, 40)})
    EXPECT_EQ(PixelAt(image, p), Colour(kGridLine)) << p.x() << "," << p.y();
  // The year in the panel's text colour, centred (the built-in alignment).
  const BandPixels b = TextInBand(image, 40, Colour(kPanelText));
  ASSERT_GT(b.text, 20);
  EXPECT_NEAR((b.left + b.right) / 2.0, image.width() / 2.0, 3.0);
}

TEST_F(CalendarPictureTest, YearIsPlacedByThePanelsAlignmentAndIndent)
{
  m_settings->YearPanel().visible = {true, false};
  TKzlFont& panel = m_settings->SchemeElements()[seYearPanel];
  panel.hAlign = haLeft;
  panel.hIndent = 30;
  MakeHolidayYear();
  const QImage left = RenderCalendarPicture(*m_view);
  const BandPixels l = TextInBand(left, 40, Colour(kPanelText));
  ASSERT_GT(l.text, 20);
  // Left: from indent + 1; a glyph's ink starts at most a few pixels after its origin.
  EXPECT_GE(l.left, 31);
  EXPECT_LE(l.left, 36);

  panel.hAlign = haRight;
  m_view =
      std::make_unique<TCalendarGridYearly>(m_grid, *m_settings, m_language, *m_events, nullptr, Callbacks());
  const QImage right = RenderCalendarPicture(*m_view);
  const BandPixels r = TextInBand(right, 40, Colour(kPanelText));
  ASSERT_GT(r.text, 20);
  EXPECT_LE(r.right, right.width() - 29);
  EXPECT_GE(r.right, right.width() - 36);
}

TEST_F(CalendarPictureTest, WithoutGridLinesTheBandHasNoFrame)
{
  m_settings->CalendarGrid().gridWidth = 0;
  m_settings->YearPanel().visible = {true, false};
  MakeHolidayYear();
  const QImage image = RenderCalendarPicture(*m_view);
  EXPECT_EQ(PixelAt(image, {0, 20}), Colour(kPanelFill));
  EXPECT_EQ(PixelAt(image, {image.width() / 3, 0}), Colour(kPanelFill));
}

// --- High density -----------------------------------------------------------------------------

/// 2 × 2 blocks at even positions whose four pixels differ: none in a picture
/// enlarged from one pixel per pixel.
int MixedBlocks(const QImage& image)
{
  int mixed = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb p = image.pixel(x, y);
      if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
        ++mixed;
    }
  return mixed;
}

TEST_F(CalendarPictureTest, AtDevicePixelRatioTwoThePictureIsPaintedAtTwiceTheSize)
{
  MakeHolidayYear();
  const QImage single = RenderCalendarPicture(*m_view, 1.0);
  const QImage doubled = RenderCalendarPicture(*m_view, 2.0);
  EXPECT_EQ(doubled.size(), single.size() * 2);
  EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
  // An enlargement of the single picture has no mixed block; the doubled one has
  // them wherever a glyph's edge falls between two device pixels.
  const QImage enlarged = single.scaled(single.size() * 2);
  ASSERT_EQ(MixedBlocks(enlarged), 0) << "the measure itself";
  EXPECT_GT(MixedBlocks(doubled), 500);
  // The same places: the holiday's fill at the doubled position.
  const TPictureGeometry g = PictureGeometry(*m_view);
  EXPECT_EQ(PixelAt(doubled, (CellOrigin(kChristmas, g) + QPoint(2, 2)) * 2), Colour(kHolidayFill));
}

// --- Files ---------------------------------------------------------------------------------------

TEST_F(CalendarPictureTest, BitmapAndPngFilesHoldThePictureWithExactColours)
{
  MakeHolidayYear();
  const QImage picture = RenderCalendarPicture(*m_view);
  struct Case {
    TPictureFormat format;
    const char* name;
    QByteArray magic;
  };
  for (const Case& c :
       {Case{TPictureFormat::Bmp, "cal.bmp", "BM"}, Case{TPictureFormat::Png, "cal.png", "\x89PNG"}}) {
    const QString path = m_files.Path(QString::fromLatin1(c.name));
    QString error;
    ASSERT_TRUE(SaveCalendarPicture(*m_view, path, c.format, 1.0, error)) << error.toStdString();
    const QByteArray bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.startsWith(c.magic)) << c.name;
    const QImage back(path);
    ASSERT_FALSE(back.isNull()) << c.name;
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture) << c.name;
  }
  // The bitmap is uncompressed with 24 bits or more per pixel.
  const QByteArray bmp = ReadBytes(m_files.Path("cal.bmp"));
  ASSERT_GT(bmp.size(), 34);
  const int bits = static_cast<unsigned char>(bmp[28]) | static_cast<unsigned char>(bmp[29]) << 8;
  const int compression = static_cast<unsigned char>(bmp[30]);
  EXPECT_GE(bits, 24);
  EXPECT_EQ(compression, 0);
}

TEST_F(CalendarPictureTest, AFileThatCannotBeWrittenFailsWithAReasonAndLeavesNothing)
{
  MakeHolidayYear();
  const QString path = m_files.Path("no/such/folder/cal.png");
  QString error;
  EXPECT_FALSE(SaveCalendarPicture(*m_view, path, TPictureFormat::Png, 1.0, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace orv::test
