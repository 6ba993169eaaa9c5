// TCalendarGridYearly and TCalendarGridMonthly on the draw grid "dgrCalendarGrid":
// layout, cells of positions, painting, refreshes and the monthly week numbers. The
// arithmetic behind them (layouts, dates of positions, week numbers) has its own
// tests in tests/viewmodel; here the views' wiring is checked.

#include "calendargrid_test_fixture.h"

#include "views/kzlfontqt.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

namespace orv::test {
namespace {

// Grid sizes of the yearly view from the table of months per column.
struct TLayoutCase {
  int monthsPerColumn;
  bool vertical;
  int cols;
  int rows;
};

class CalendarLayoutTest : public CalendarGridTest, public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(CalendarLayoutTest, YearlyGridTakesTheCountsOfTheLayout)
{
  const TLayoutCase c = GetParam();
  m_settings->Calendar().monthsInCol = c.monthsPerColumn;
  m_settings->Calendar().verticalWeeks = c.vertical;
  MakeYearly();
  EXPECT_EQ(m_grid.ColCount(), c.cols);
  EXPECT_EQ(m_grid.RowCount(), c.rows);
  // Every block sits where CellAt finds its title and its first day.
  for (int m = 1; m <= 12; ++m) {
    const TMonthGrid& block = Block(m);
    EXPECT_EQ(&m_view->CellAt(block.BlockColumn(), block.BlockRow()), &block.Title()) << "month " << m;
    const TDateTime first = EncodeDate(2024, m, 1);
    const auto pos = m_view->PositionOfDate(first);
    ASSERT_TRUE(pos.has_value()) << "month " << m;
    EXPECT_EQ(m_view->CellAt(pos->col, pos->row).Date(), first) << "month " << m;
  }
}

INSTANTIATE_TEST_SUITE_P(MonthsPerColumn, CalendarLayoutTest,
                         ::testing::Values(TLayoutCase{1, false, 98, 10}, TLayoutCase{2, false, 50, 18},
                                           TLayoutCase{3, false, 34, 26}, TLayoutCase{4, false, 26, 34},
                                           TLayoutCase{6, false, 18, 50}, TLayoutCase{12, false, 10, 98},
                                           TLayoutCase{1, true, 86, 11}, TLayoutCase{2, true, 44, 20},
                                           TLayoutCase{3, true, 30, 29}, TLayoutCase{4, true, 23, 38},
                                           TLayoutCase{6, true, 16, 56}, TLayoutCase{12, true, 9, 110}));

TEST_F(CalendarGridTest, CellsOfPositionsComeFromTheBlocks)
{
  MakeYearly();
  // 3 months per column, horizontal weeks: April at column 25, row 1; May at 1, 9.
  EXPECT_EQ(Block(4).BlockColumn(), 25);
  EXPECT_EQ(Block(4).BlockRow(), 1);
  EXPECT_EQ(Block(5).BlockColumn(), 1);
  EXPECT_EQ(Block(5).BlockRow(), 9);
  for (int slice = 0; slice < 8; ++slice)
    EXPECT_EQ(&m_view->CellAt(25 + slice, 1), &Block(4).Title()) << "every column of the title row";
  EXPECT_EQ(&m_view->CellAt(25, 2), &Block(4).Corner());
  EXPECT_EQ(m_view->CellAt(26, 2).Text(), QStringLiteral("Mon"));
  EXPECT_EQ(m_view->CellAt(25, 3).Kind(), ckWeekNumber);
  EXPECT_EQ(m_view->CellAt(0, 5).Kind(), ckOutside);
  EXPECT_EQ(m_view->CellAt(33, 25).Kind(), ckOutside);
  // 1 April 2024 is a Monday: first week row, first column.
  EXPECT_EQ(m_view->CellAt(26, 3).Date(), EncodeDate(2024, 4, 1));
  EXPECT_EQ(m_view->StrictDateAt(26, 3), EncodeDate(2024, 4, 1));
  EXPECT_FALSE(m_view->StrictDateAt(25, 3).has_value()) << "a week number holds no day";
  EXPECT_EQ(m_view->FirstDate(), EncodeDate(2024, 1, 1));
  EXPECT_EQ(m_view->LastDate(), EncodeDate(2024, 12, 31));
}

// --- Painting ---------------------------------------------------------------------------

class CalendarPaintTest : public CalendarGridTest {
protected:
  /// Paints one cell into an image of its own size and returns it.
  QImage Paint(TGridPos pos, TGridDrawState state = 0)
  {
    const QRect rect = m_grid.CellRect(pos.col, pos.row);
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    p.translate(-rect.topLeft());
    m_view->DrawCell(pos.col, pos.row, rect, state, true, p);
    return image;
  }
  [[nodiscard]] QColor Background(const QImage& image) const
  {
    return image.pixelColor(3, image.height() - 3);
  }
  [[nodiscard]] QColor ResolvedBack(const TGridCell& cell) const
  {
    return ToQColor(m_view->Scheme()
                        .ResolveAppearance(TCellLookKey{.kind = cell.Kind(), .dayFlags = cell.DayFlags()})
                        .backColor);
  }
};

TEST_F(CalendarPaintTest, CellsPaintTheLookOfTheirKindAndDay)
{
  MakeYearly();
  const TMonthGrid& march = Block(3);
  struct TCase {
    const char* name;
    TGridPos pos;
    int element; // the element whose background the cell shows
  } const cases[] = {
      {"title", {march.BlockColumn() + 3, march.BlockRow()}, seMonthNames},
      {"working weekday header", {march.BlockColumn() + 1, march.BlockRow() + 1}, seWeekdayHeaderWorking},
      {"weekend header", {march.BlockColumn() + 6, march.BlockRow() + 1}, seWeekdayHeaderWeekend},
      {"week number", {march.BlockColumn(), march.BlockRow() + 2}, seWeekNumbers},
      {"working day (Wed 6 March)", *m_view->PositionOfDate(EncodeDate(2024, 3, 6)), seWorkingDays},
      {"day off (Sat 9 March)", *m_view->PositionOfDate(EncodeDate(2024, 3, 9)), seDaysOff},
      {"margin", {0, 0}, seCalendar},
  };
  for (const TCase& c : cases) {
    const QImage image = Paint(c.pos);
    EXPECT_EQ(Background(image), ToQColor(m_settings->SchemeElement(c.element).backColor)) << c.name;
  }
  // Today resolves to the current-date look through the cell's flags alone.
  const TGridPos today = *m_view->PositionOfDate(kToday);
  EXPECT_TRUE(m_view->CellAt(today.col, today.row).DayFlags() & 16);
  EXPECT_EQ(Background(Paint(today)), ResolvedBack(m_view->CellAt(today.col, today.row)));
  EXPECT_EQ(m_view->CellAt(march.BlockColumn(), march.BlockRow() + 2).Text(), QStringLiteral("9"))
      << "ISO week of 1 March 2024";
}

TEST_F(CalendarPaintTest, TitleIsOneTextAcrossTheBlock)
{
  MakeYearly();
  const TMonthGrid& april = Block(4);
  const QRect first = m_grid.CellRect(april.BlockColumn(), april.BlockRow());
  const QRect last = m_grid.CellRect(april.BlockColumn() + april.Span() - 1, april.BlockRow());
  const QRect block = first.united(last);
  QImage image(block.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  {
    QPainter p(&image);
    p.translate(-block.topLeft());
    for (int slice = 0; slice < april.Span(); ++slice) {
      const int col = april.BlockColumn() + slice;
      const QRect rect = m_grid.CellRect(col, april.BlockRow());
      p.save();
      p.setClipRect(rect);
      m_view->DrawCell(col, april.BlockRow(), rect, 0, true, p);
      p.restore();
    }
  }
  const QColor back = ToQColor(m_settings->SchemeElement(seMonthNames).backColor);
  int minX = image.width();
  int maxX = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != back) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
  ASSERT_GE(maxX, 0) << "the title shows text";
  // Centred over the whole block, not repeated in every column.
  EXPECT_NEAR((minX + maxX) / 2.0, block.width() / 2.0, 3.0);
  EXPECT_GT(maxX - minX, first.width()) << "wider than one column: one text spans several";
}

TEST_F(CalendarPaintTest, ShownRangeReplacesTheCursorLook)
{
  MakeYearly();
  const TGridPos inRange = *m_view->PositionOfDate(EncodeDate(2024, 3, 6));
  const TGridPos outside = *m_view->PositionOfDate(EncodeDate(2024, 3, 7));
  const QColor plain = Background(Paint(outside));
  m_view->SetRangeEnd(EncodeDate(2024, 3, 4), true);
  m_view->SetRangeEnd(EncodeDate(2024, 3, 6), false);
  EXPECT_EQ(Background(Paint(inRange)), Darkened(ResolvedBack(m_view->CellAt(inRange.col, inRange.row))))
      << "a day of the range looks selected without being the cursor cell";
  EXPECT_EQ(Background(Paint(outside, gdSelected)), plain)
      << "the cursor cell outside the range is not selected";
  const TMonthGrid& march = Block(3);
  const TGridPos header{march.BlockColumn() + 2, march.BlockRow() + 1};
  EXPECT_EQ(Background(Paint(header, gdSelected)), Background(Paint(header, 0)))
      << "headers never look selected";
}

TEST_F(CalendarPaintTest, GridLinesCloseTheLastAreaColumnAndRow)
{
  m_settings->CalendarGrid().gridWidth = 1;
  MakeYearly();
  const QColor line = ToQColor(m_settings->SchemeElement(seCalendar).color);
  const TGridPos lastCell{m_view->LastColumn(), m_view->LastRow()};
  const QImage image = Paint(lastCell);
  EXPECT_EQ(image.pixelColor(0, 5), line) << "left line";
  EXPECT_EQ(image.pixelColor(5, 0), line) << "top line";
  EXPECT_EQ(image.pixelColor(image.width() - 1, 5), line) << "closing right line";
  EXPECT_EQ(image.pixelColor(5, image.height() - 1), line) << "closing bottom line";
  EXPECT_EQ(m_grid.ColWidth(lastCell.col), m_grid.ColWidth(lastCell.col - 1) + 1) << "one line wider";
}

// --- Refresh -------------------------------------------------------------------------------

TEST_F(CalendarGridTest, RefreshKindsUpdateWhatChanged)
{
  MakeYearly();
  const TDateTime saturday = EncodeDate(2024, 3, 9);
  const TDateTime monday = EncodeDate(2024, 3, 11);

  // 0: a moved weekend day takes the working-day type, its target the day-off type.
  m_settings->MoveWeekend().moves.push_back({.from = saturday, .to = monday});
  m_view->Refresh(mrDayTypes);
  const auto flagsOf = [this](TDateTime d) {
    const TGridPos pos = *m_view->PositionOfDate(d);
    return m_view->CellAt(pos.col, pos.row).DayFlags() & 3;
  };
  EXPECT_EQ(flagsOf(saturday), kWorkingDayFlag);
  EXPECT_EQ(flagsOf(monday), kDayOffFlag);

  // 1: Friday joins the weekend; the headers follow.
  m_settings->Calendar().holidays.set(4);
  m_view->Refresh(mrHeaders);
  EXPECT_EQ(Block(3).Header(4).DayFlags(), kDayOffFlag);

  // 2: "From any week", separately for each month: March starts at week 1.
  m_settings->Calendar().weekNumerationType = 2;
  m_settings->Calendar().weekNumerationInternal = 1;
  m_view->Refresh(mrWeekNumbers);
  EXPECT_EQ(Block(3).WeekNumber(0).Text(), QStringLiteral("1"));
  EXPECT_EQ(Block(3).WeekNumber(4).Text(), QStringLiteral("5"));

  // 3: the month number before the name.
  m_settings->Calendar().showMonthNumber = true;
  m_view->Refresh(mrTitle);
  EXPECT_EQ(Block(3).Title().Text(), QStringLiteral("3 March"));

  // 4: a new layout: four months per column.
  m_settings->Calendar().monthsInCol = 4;
  m_view->Refresh(mrPosition);
  EXPECT_EQ(m_grid.ColCount(), 26);
  EXPECT_EQ(m_grid.RowCount(), 34);
  EXPECT_EQ(Block(4).BlockColumn(), 1);
  EXPECT_EQ(Block(4).BlockRow(), 9);
  EXPECT_EQ(&m_view->CellAt(1, 9), &Block(4).Title());

  // 5: the week starts on Sunday; Friday 1 March moves to column 5.
  m_settings->Calendar().firstWeekDay = 7;
  m_view->Refresh(mrFirstWeekday);
  EXPECT_EQ(Block(3).Header(0).Text(), QStringLiteral("Sun"));
  EXPECT_EQ(Block(3).Day(0, 5).Date(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(m_view->StrictDateAt(Block(3).BlockColumn() + 6, Block(3).BlockRow() + 2),
            EncodeDate(2024, 3, 1));
}

TEST_F(CalendarGridTest, LayoutSwitchKeepsTheSelectedRange)
{
  MakeYearly();
  const TDateTime start = EncodeDate(2024, 5, 30);
  const TDateTime end = EncodeDate(2024, 6, 2);
  m_view->SetRangeEnd(start, true);
  m_view->SetRangeEnd(end, false);
  for (const int perColumn : kMonthsPerColumnChoices) {
    m_settings->Calendar().monthsInCol = perColumn;
    m_view->Refresh(mrPosition);
    EXPECT_TRUE(m_view->RangeShown()) << perColumn;
    EXPECT_EQ(m_view->RangeStart(), start) << perColumn;
    EXPECT_EQ(m_view->RangeEnd(), end) << perColumn;
    const TGridPos pos = *m_view->PositionOfDate(EncodeDate(2024, 6, 1));
    EXPECT_EQ(m_view->StrictDateAt(pos.col, pos.row), EncodeDate(2024, 6, 1)) << perColumn;
    EXPECT_EQ(m_view->CalendarLayout().MonthRows(), perColumn);
  }
}

TEST_F(CalendarGridTest, AutofitFillsTheClientAndStoresTheWidth)
{
  m_settings->CalendarGrid().cellsSizeAutoFit = true;
  m_settings->CalendarGrid().gridWidth = 1;
  MakeYearly();
  // 3 months per column: 32 area columns, 24 area rows.
  EXPECT_EQ(m_view->SizeColumns(true, 500), 0);
  EXPECT_EQ(m_grid.ColWidth(1), 15);
  EXPECT_EQ(m_grid.ColWidth(0), 9);
  EXPECT_EQ(m_grid.ColWidth(33), 10);
  EXPECT_EQ(m_grid.ColWidth(32), 16);
  EXPECT_EQ(m_settings->CalendarGrid().colWidth.yearly, 15);
  // The whole grid fits the widget: no scroll bars, nothing beyond the right edge.
  ASSERT_TRUE(ShowAndWait(&m_grid));
  m_view->FitToClient();
  QApplication::processEvents();
  EXPECT_FALSE(m_grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(m_grid.horizontalScrollBar()->isVisible());
  EXPECT_EQ(m_grid.MaxLeftCol(), 0);
  EXPECT_EQ(m_grid.MaxTopRow(), 0);
}

// --- Monthly view ---------------------------------------------------------------------------

struct TMonthlyWeeksCase {
  const char* name;
  int year;
  int month;
  int method;
  int firstRow;  // the first row's week number
  int secondRow; // the second row's
};

class MonthlyWeekNumbersTest : public CalendarGridTest,
                               public ::testing::WithParamInterface<TMonthlyWeeksCase> {};

TEST_P(MonthlyWeekNumbersTest, RowsShowTheYearlyNumbers)
{
  const TMonthlyWeeksCase c = GetParam();
  m_settings->Calendar().weekNumerationType = c.method;
  MakeMonthly(c.year, c.month);
  const TMonthGrid& block = *m_view->MonthGrid(0);
  EXPECT_EQ(block.WeekNumber(0).Text().toInt(), c.firstRow) << c.name;
  EXPECT_EQ(block.WeekNumber(1).Text().toInt(), c.secondRow) << c.name;
  // The yearly view of the same year shows the same numbers for that month.
  m_view.reset();
  MakeYearly(c.year);
  EXPECT_EQ(Block(c.month).WeekNumber(0).Text().toInt(), c.firstRow) << c.name;
  EXPECT_EQ(Block(c.month).WeekNumber(1).Text().toInt(), c.secondRow) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyWeekNumbersTest,
    ::testing::Values(TMonthlyWeeksCase{"ISO, March 2021 starts on Monday", 2021, 3, 0, 9, 10},
                      TMonthlyWeeksCase{"ISO, January 2021: 1-3 January are week 53", 2021, 1, 0, 53, 1},
                      TMonthlyWeeksCase{"any week, February 2023 continues week 6", 2023, 2, 2, 6, 7}));

TEST_F(CalendarGridTest, MonthlyViewIsOneBlockInTheArea)
{
  MakeMonthly(2024, 2);
  EXPECT_EQ(m_grid.ColCount(), 10);
  EXPECT_EQ(m_grid.RowCount(), 10);
  EXPECT_EQ(m_view->FirstDate(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(m_view->LastDate(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(&m_view->CellAt(8, 1), &m_view->MonthGrid(0)->Title()) << "the title spans the block";
  EXPECT_EQ(m_grid.ColWidth(1), 40) << "the monthly view's own column width";

  m_settings->Calendar().verticalWeeks = true;
  m_view->Refresh(mrPosition);
  EXPECT_EQ(m_grid.ColCount(), 9);
  EXPECT_EQ(m_grid.RowCount(), 11);
  EXPECT_EQ(m_view->MonthGrid(0)->BlockColumn(), 1);
  EXPECT_EQ(m_view->MonthGrid(0)->BlockRow(), 1);
  // Vertical weeks: 1 February 2024 (Thursday) is in week column 0, weekday row 3.
  EXPECT_EQ(m_view->StrictDateAt(2, 6), EncodeDate(2024, 2, 1));
}

} // namespace
} // namespace orv::test
