// The calendar as a sheet, before any file: where each calendar cell goes, which
// cells merge, which looks, borders and comments the days take from the view.

#include "calendarsheet_fixture.h"

#include "export/viewsheet.h"

#include <QImage>

#include <algorithm>

namespace orv::test {
namespace {

const TSheetCell* CellAt(const TCalendarSheet& sheet, int column, int row)
{
  const auto it = std::find_if(sheet.cells.begin(), sheet.cells.end(),
                               [&](const TSheetCell& c) { return c.column == column && c.row == row; });
  return it == sheet.cells.end() ? nullptr : &*it;
}

// --- Size of the sheet for each layout ----------------------------------------------------

struct TLayoutCase {
  const char* name;
  bool monthly;
  int monthsPerColumn;
  bool verticalWeeks;
  // From the grid sizes of the yearly and monthly layouts (ColCount x RowCount,
  // margins excluded): C area columns give 2C + 1 sheet columns, R rows 2R + 3.
  int columns;
  int rows;
  int titles;
};

class SheetLayoutTest : public CalendarSheetTest, public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(SheetLayoutTest, UsesTwiceTheAreaPlusGridAndTitleRows)
{
  const TLayoutCase& c = GetParam();
  m_settings->Calendar().monthsInCol = c.monthsPerColumn;
  m_settings->Calendar().verticalWeeks = c.verticalWeeks;
  if (c.monthly)
    MakeMonthly(2024, 3);
  else
    MakeYearly(2024);
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  EXPECT_EQ(sheet.Columns(), c.columns);
  EXPECT_EQ(sheet.Rows(), c.rows);
  // Every cell lies on an even column and an even row from 4 on, inside the sheet.
  for (const TSheetCell& cell : sheet.cells) {
    ASSERT_EQ(cell.column % 2, 0) << cell.text.toStdString();
    ASSERT_EQ(cell.row % 2, 0);
    ASSERT_GE(cell.row, 4);
    ASSERT_LE(cell.lastColumn, sheet.Columns() - 1);
  }
  const auto titles = std::count_if(sheet.cells.begin(), sheet.cells.end(),
                                    [](const TSheetCell& cell) { return cell.lastColumn > cell.column; });
  EXPECT_EQ(titles, c.titles);
  // The titles cover their blocks' other columns: each area position once.
  const int blockColumns = c.verticalWeeks ? 7 : 8;
  EXPECT_EQ(static_cast<int>(sheet.cells.size()) + c.titles * (blockColumns - 1),
            sheet.areaColumns * sheet.areaRows);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SheetLayoutTest,
                         ::testing::Values(
                             // 34 x 26 grid: 32 x 24 area, columns A .. BM, rows 1 .. 51.
                             TLayoutCase{"ThreeMonthsPerColumn", false, 3, false, 65, 51, 12},
                             TLayoutCase{"OneMonthPerColumnVertical", false, 1, true, 169, 21, 12},
                             TLayoutCase{"TwelveMonthsPerColumn", false, 12, false, 17, 195, 12},
                             TLayoutCase{"Monthly", true, 3, false, 17, 19, 1},
                             TLayoutCase{"MonthlyVertical", true, 3, true, 15, 21, 1}),
                         CaseName);

// --- Titles -----------------------------------------------------------------------------------

TEST_F(CalendarSheetTest, MonthTitlesAreMergedOverTheirBlocksAsText)
{
  MakeScriptedYearly();
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  // January: B4:P4; April's block starts at area column 25: AX4:BL4; May's at area
  // row 9: B20:P20.
  const struct {
    int month;
    int column;
    int row;
    int lastColumn;
  } blocks[] = {{1, 2, 4, 16}, {4, 50, 4, 64}, {5, 2, 20, 16}};
  for (const auto& b : blocks) {
    const TSheetCell* title = CellAt(sheet, b.column, b.row);
    ASSERT_NE(title, nullptr) << b.month;
    EXPECT_EQ(title->lastColumn, b.lastColumn) << b.month;
    EXPECT_TRUE(title->asText);
    EXPECT_EQ(title->text, Block(b.month).Title().Text());
    EXPECT_EQ(title->look, m_settings->SchemeElement(seMonthNames));
    // Nothing else is written into the merged range.
    for (int column = b.column + 2; column <= b.lastColumn; column += 2)
      EXPECT_EQ(CellAt(sheet, column, b.row), nullptr) << b.month << " column " << column;
  }
}

TEST_F(CalendarSheetTest, YearTitleFollowsTheYearPanel)
{
  MakeScriptedYearly();
  const TCalendarSheet shown = CalendarSheetOf(*m_view, SheetOptionsOf(*m_settings, vmYearly));
  ASSERT_TRUE(shown.title.has_value());
  EXPECT_EQ(shown.title->text, QStringLiteral("2024"));
  EXPECT_EQ(shown.title->height, 40);
  EXPECT_EQ(shown.title->look, m_settings->SchemeElement(seYearPanel));

  m_settings->YearPanel().visible = {false, true};
  EXPECT_FALSE(CalendarSheetOf(*m_view, SheetOptionsOf(*m_settings, vmYearly)).title.has_value());
}

// --- Days: looks, frames, comments -------------------------------------------------------------

struct TDayCase {
  const char* name;
  int column; // sheet position of the day in the yearly layout above
  int row;
  const char* text;
  TSheetBorder border;
  TColorRef borderColor;
  const char* comment;
};

class SheetDayTest : public CalendarSheetTest, public ::testing::WithParamInterface<TDayCase> {};

TEST_P(SheetDayTest, DayTakesItsFrameAndItsEvents)
{
  const TDayCase& c = GetParam();
  MakeScriptedYearly();
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {.datesAsComments = true});
  const TSheetCell* cell = CellAt(sheet, c.column, c.row);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text, QString::fromLatin1(c.text));
  EXPECT_FALSE(cell->asText);
  EXPECT_EQ(cell->border, c.border);
  if (c.border != TSheetBorder::None) {
    EXPECT_EQ(cell->borderColor, c.borderColor);
  }
  EXPECT_EQ(cell->comment, QString::fromUtf8(c.comment));
}

INSTANTIATE_TEST_SUITE_P(
    January, SheetDayTest,
    ::testing::Values(
        // A holiday's thick frame outweighs the personal event's thin one.
        TDayCase{"HolidayWithPersonalEventAndNote", 8, 10, "10", TSheetBorder::Thick, Rgb(0, 0, 255),
                 "Holiday\nBirthday\nNote\n"},
        TDayCase{"NewYear", 4, 8, "1", TSheetBorder::Thick, Rgb(0, 0, 255), "New Year\n"},
        TDayCase{"PersonalEvent", 10, 10, "11", TSheetBorder::Thin, Rgb(0, 128, 0), "Dentist\n"},
        // A corner marker has no counterpart on a sheet.
        TDayCase{"NoteWithCornerMarker", 12, 10, "12", TSheetBorder::None, kBlack, "Call back\n"},
        TDayCase{"PlainDay", 14, 10, "13", TSheetBorder::None, kBlack, ""}),
    CaseName);

TEST_F(CalendarSheetTest, DaysLookAsTheViewPaintsThem)
{
  MakeScriptedYearly();
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  const TSheetCell* holiday = CellAt(sheet, 8, 10);
  ASSERT_NE(holiday, nullptr);
  EXPECT_EQ(holiday->look.color, kHolidayText);
  EXPECT_EQ(holiday->look.backColor, kHolidayBack);
  EXPECT_EQ(holiday->look.style, fsBold);
  // Every cell has the look the view painted it with.
  QImage image(m_grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  m_grid.viewport()->render(&image);
  const TCalendarLayout& layout = m_view->CalendarLayout();
  for (int col = layout.FirstColumn(); col <= layout.LastColumn(); ++col)
    for (int row = layout.FirstRow(); row <= layout.LastRow(); ++row) {
      const TSheetCell* cell = CellAt(sheet, 2 * col, 2 * row + 2);
      if (!cell)
        continue; // a title's other columns
      // The look the cell resolved when it was painted last.
      const TGridCell& shown = m_view->CellAt(col, row);
      ASSERT_EQ(cell->look, shown.Appearance()) << col << ", " << row;
      ASSERT_EQ(cell->text, shown.Text());
    }
}

TEST_F(CalendarSheetTest, WithoutTheOptionNoDayHasAComment)
{
  MakeScriptedYearly();
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {.datesAsComments = false});
  EXPECT_TRUE(std::all_of(sheet.cells.begin(), sheet.cells.end(),
                          [](const TSheetCell& c) { return c.comment.isEmpty(); }));
  // The frames stay.
  ASSERT_NE(CellAt(sheet, 8, 10), nullptr);
  EXPECT_EQ(CellAt(sheet, 8, 10)->border, TSheetBorder::Thick);
}

TEST_F(CalendarSheetTest, ExportOrderIsColumnByColumnTopToBottom)
{
  MakeScriptedYearly();
  const TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  for (std::size_t i = 1; i < sheet.cells.size(); ++i) {
    const TSheetCell& a = sheet.cells[i - 1];
    const TSheetCell& b = sheet.cells[i];
    ASSERT_TRUE(a.column < b.column || (a.column == b.column && a.row < b.row)) << i;
  }
}

TEST_F(CalendarSheetTest, GridFollowsTheSettings)
{
  MakeScriptedYearly();
  TCalendarSheet sheet = CalendarSheetOf(*m_view, {});
  EXPECT_TRUE(sheet.gridLines);
  EXPECT_EQ(sheet.gridColor, kGridColor);
  EXPECT_EQ(sheet.columnWidth, 24);
  EXPECT_EQ(sheet.rowHeight, 20);
  m_settings->CalendarGrid().gridWidth = 0;
  EXPECT_FALSE(CalendarSheetOf(*m_view, {}).gridLines);
}

} // namespace
} // namespace orv::test
