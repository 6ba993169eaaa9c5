#include "views/model/calendarlayout.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

struct TSizeCase {
  int monthsPerColumn;
  int monthRows, monthColumns;
  int horizontalCols, horizontalRows;
  int verticalCols, verticalRows;
};

// The grid sizes of every months-per-column choice in both week directions.
const TSizeCase kSizes[] = {
    {1, 1, 12, 98, 10, 86, 11}, {2, 2, 6, 50, 18, 44, 20}, {3, 3, 4, 34, 26, 30, 29},
    {4, 4, 3, 26, 34, 23, 38},  {6, 6, 2, 18, 50, 16, 56}, {12, 12, 1, 10, 98, 9, 110},
};

TEST(CalendarLayout, YearlyGridSizes)
{
  for (const TSizeCase& c : kSizes) {
    const auto h = TCalendarLayout::Yearly(c.monthsPerColumn, false);
    const auto v = TCalendarLayout::Yearly(c.monthsPerColumn, true);
    EXPECT_EQ(h.MonthRows(), c.monthRows) << c.monthsPerColumn;
    EXPECT_EQ(h.MonthColumns(), c.monthColumns) << c.monthsPerColumn;
    EXPECT_EQ(h.ColCount(), c.horizontalCols) << c.monthsPerColumn;
    EXPECT_EQ(h.RowCount(), c.horizontalRows) << c.monthsPerColumn;
    EXPECT_EQ(v.ColCount(), c.verticalCols) << c.monthsPerColumn;
    EXPECT_EQ(v.RowCount(), c.verticalRows) << c.monthsPerColumn;
  }
}

TEST(CalendarLayout, MonthlyGridIsOneBlockAtTheAreaCorner)
{
  const auto h = TCalendarLayout::Monthly(5, false);
  EXPECT_EQ(h.ColCount(), 10);
  EXPECT_EQ(h.RowCount(), 10);
  const auto v = TCalendarLayout::Monthly(5, true);
  EXPECT_EQ(v.ColCount(), 9);
  EXPECT_EQ(v.RowCount(), 11);
  for (const auto& layout : {h, v}) {
    EXPECT_EQ(layout.BlockOrigin(5), (TGridPos{1, 1}));
    EXPECT_EQ(layout.CellAt(4, 1), (TLayoutCell{.kind = ckMonthTitle, .month = 5, .slice = 3}));
    EXPECT_EQ(layout.MonthIndexAt(0, 0), 4);
  }
}

TEST(CalendarLayout, StoredMonthsPerColumnOutsideTheChoicesIsFour)
{
  EXPECT_EQ(TCalendarLayout::Yearly(5, false).MonthRows(), 4);
  EXPECT_EQ(TCalendarLayout::Yearly(0, false).MonthRows(), 4);
  EXPECT_EQ(TCalendarLayout::Yearly(-3, true).MonthRows(), 4);
}

TEST(CalendarLayout, ThreeMonthsPerColumnPlacesAprilAndMay)
{
  const auto layout = TCalendarLayout::Yearly(3, false);
  EXPECT_EQ(layout.BlockOrigin(1), (TGridPos{1, 1}));
  EXPECT_EQ(layout.BlockOrigin(4), (TGridPos{25, 1}));
  EXPECT_EQ(layout.BlockOrigin(5), (TGridPos{1, 9}));
  EXPECT_EQ(layout.BlockOrigin(12), (TGridPos{25, 17}));
  EXPECT_EQ(layout.MonthIndexAt(25, 1), 3);
  EXPECT_EQ(layout.MonthIndexAt(32, 8), 3);
  EXPECT_EQ(layout.MonthIndexAt(1, 9), 4);
}

TEST(CalendarLayout, HorizontalBlockCells)
{
  const auto layout = TCalendarLayout::Yearly(3, false);
  // April's block starts at column 25, row 1.
  for (int e = 0; e < 8; ++e)
    EXPECT_EQ(layout.CellAt(25 + e, 1), (TLayoutCell{.kind = ckMonthTitle, .month = 4, .slice = e}));
  EXPECT_EQ(layout.CellAt(25, 2), (TLayoutCell{.kind = ckCorner, .month = 4}));
  EXPECT_EQ(layout.CellAt(26, 2), (TLayoutCell{.kind = ckWeekdayHeader, .month = 4, .column = 0}));
  EXPECT_EQ(layout.CellAt(32, 2), (TLayoutCell{.kind = ckWeekdayHeader, .month = 4, .column = 6}));
  EXPECT_EQ(layout.CellAt(25, 3), (TLayoutCell{.kind = ckWeekNumber, .month = 4, .week = 0}));
  EXPECT_EQ(layout.CellAt(25, 8), (TLayoutCell{.kind = ckWeekNumber, .month = 4, .week = 5}));
  EXPECT_EQ(layout.CellAt(26, 3), (TLayoutCell{.kind = ckDay, .month = 4, .week = 0, .column = 0}));
  EXPECT_EQ(layout.CellAt(32, 8), (TLayoutCell{.kind = ckDay, .month = 4, .week = 5, .column = 6}));
}

TEST(CalendarLayout, VerticalBlockCells)
{
  const auto layout = TCalendarLayout::Yearly(3, true);
  // February's block: column 1 + 7, row 1.
  EXPECT_EQ(layout.BlockOrigin(2), (TGridPos{8, 1}));
  EXPECT_EQ(layout.CellAt(14, 1), (TLayoutCell{.kind = ckMonthTitle, .month = 2, .slice = 6}));
  EXPECT_EQ(layout.CellAt(8, 2), (TLayoutCell{.kind = ckCorner, .month = 2}));
  EXPECT_EQ(layout.CellAt(9, 2), (TLayoutCell{.kind = ckWeekNumber, .month = 2, .week = 0}));
  EXPECT_EQ(layout.CellAt(14, 2), (TLayoutCell{.kind = ckWeekNumber, .month = 2, .week = 5}));
  EXPECT_EQ(layout.CellAt(8, 3), (TLayoutCell{.kind = ckWeekdayHeader, .month = 2, .column = 0}));
  EXPECT_EQ(layout.CellAt(8, 9), (TLayoutCell{.kind = ckWeekdayHeader, .month = 2, .column = 6}));
  EXPECT_EQ(layout.CellAt(9, 3), (TLayoutCell{.kind = ckDay, .month = 2, .week = 0, .column = 0}));
  EXPECT_EQ(layout.CellAt(14, 9), (TLayoutCell{.kind = ckDay, .month = 2, .week = 5, .column = 6}));
}

TEST(CalendarLayout, MarginsAreOutside)
{
  const auto layout = TCalendarLayout::Yearly(4, false);
  for (const TGridPos p : {TGridPos{0, 0}, TGridPos{0, 5}, TGridPos{5, 0}, TGridPos{layout.ColCount() - 1, 5},
                           TGridPos{5, layout.RowCount() - 1}, TGridPos{-1, 3}, TGridPos{3, 1000}})
    EXPECT_EQ(layout.CellAt(p.col, p.row), TLayoutCell{}) << p.col << "," << p.row;
  EXPECT_EQ(layout.ClampToArea(-4, 1000), (TGridPos{1, layout.RowCount() - 2}));
}

// Every area position belongs to exactly one cell of one block, and the position
// functions find each cell where CellAt says it is.
TEST(CalendarLayout, EveryAreaCellIsFoundBackByItsPosition)
{
  for (const int perColumn : kMonthsPerColumnChoices)
    for (const bool vertical : {false, true}) {
      const auto layout = TCalendarLayout::Yearly(perColumn, vertical);
      std::set<std::tuple<int, int, int>> days;
      for (int row = layout.FirstRow(); row <= layout.LastRow(); ++row)
        for (int col = layout.FirstColumn(); col <= layout.LastColumn(); ++col) {
          const TLayoutCell cell = layout.CellAt(col, row);
          ASSERT_GE(cell.month, 1);
          ASSERT_EQ(layout.MonthIndexAt(col, row), cell.month - 1);
          const TGridPos here{col, row};
          switch (cell.kind) {
          case ckDay:
            ASSERT_EQ(layout.DayCellPos(cell.month, cell.week, cell.column), here);
            days.insert({cell.month, cell.week, cell.column});
            break;
          case ckWeekNumber:
            ASSERT_EQ(layout.WeekNumberPos(cell.month, cell.week), here);
            break;
          case ckWeekdayHeader:
            ASSERT_EQ(layout.WeekdayHeaderPos(cell.month, cell.column), here);
            break;
          case ckMonthTitle:
            ASSERT_EQ(layout.BlockOrigin(cell.month), (TGridPos{col - cell.slice, row}));
            break;
          case ckCorner:
            ASSERT_EQ(layout.BlockOrigin(cell.month), (TGridPos{col, row - 1}));
            break;
          default:
            FAIL() << "unexpected kind at " << col << "," << row;
          }
        }
      EXPECT_EQ(days.size(), 12u * 6 * 7) << perColumn << " " << vertical;
    }
}

} // namespace
} // namespace orv
