// Range selection on "dgrCalendarGrid" by mouse and keys, and the wheel, driven by
// events sent to the grid's viewport and the grid itself.

#include "calendargrid_test_fixture.h"

#include <string>

namespace orv::test {
namespace {

class CalendarInputTest : public CalendarGridTest {
protected:
  void SetUp() override
  {
    CalendarGridTest::SetUp();
    m_settings->CalendarGrid().cursorFollowMouse = false;
    // Shown, so the viewport has its real size and the cursor never scrolls.
    ASSERT_TRUE(ShowAndWait(&m_grid));
  }
  QWidget* Viewport() { return m_grid.viewport(); }
  void Drag(const std::vector<QPoint>& path)
  {
    MousePress(Viewport(), Qt::LeftButton, path.front());
    for (const QPoint& p : path)
      MouseMove(Viewport(), p, Qt::LeftButton);
    MouseRelease(Viewport(), Qt::LeftButton, path.back());
  }
  [[nodiscard]] QPoint WeekNumberPoint(int month, int week) const
  {
    const TMonthGrid& block = Block(month);
    return CenterOf({block.BlockColumn(), block.BlockRow() + 2 + week});
  }
};

struct TDragCase {
  const char* name;
  int toMonth;
  int toWeek; // week row whose week number the drag ends on
  TDateTime expectedEnd;
};

class CalendarDragTest : public CalendarInputTest, public ::testing::WithParamInterface<TDragCase> {};

TEST_P(CalendarDragTest, DragOntoAWeekNumberEndsAtItsDate)
{
  const TDragCase c = GetParam();
  MakeYearly();
  const TDateTime start = EncodeDate(2024, 1, 10);
  Drag({CenterOfDate(start), CenterOfDate(EncodeDate(2024, 1, 11)), WeekNumberPoint(c.toMonth, c.toWeek)});
  EXPECT_FALSE(m_view->Dragging());
  ASSERT_TRUE(m_view->RangeShown()) << c.name;
  EXPECT_EQ(m_view->RangeStart(), start) << c.name;
  EXPECT_EQ(m_view->RangeEnd(), c.expectedEnd) << c.name;
  ASSERT_FALSE(m_ranges.empty());
  EXPECT_EQ(m_ranges.back().end, c.expectedEnd) << c.name;
  EXPECT_FALSE(m_ranges.back().cleared);
  EXPECT_FALSE(m_grid.PointerConfinement().has_value()) << "the pointer is free after the drag";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalendarDragTest,
    ::testing::Values(
        // March 2024 begins on a Friday: its second week row begins on Monday 4 March.
        TDragCase{"a later month's week", 3, 1, EncodeDate(2024, 3, 4)},
        // Its first week row holds 1-3 March only: the first day of that week in the month.
        TDragCase{"a first week that began in February", 3, 0, EncodeDate(2024, 3, 1)},
        // February 2024 fills five rows: the sixth week number is empty.
        TDragCase{"an empty week number", 2, 5, EncodeDate(2024, 2, 29)}));

TEST_F(CalendarInputTest, ClickSelectsOneDayAndDragsRestartTheRange)
{
  MakeYearly();
  const TDateTime day = EncodeDate(2024, 7, 15);
  MouseClick(Viewport(), Qt::LeftButton, CenterOfDate(day));
  EXPECT_TRUE(m_view->RangeShown());
  EXPECT_EQ(m_view->RangeStart(), day);
  EXPECT_EQ(m_view->RangeEnd(), day);

  // Backwards across a month boundary.
  Drag({CenterOfDate(EncodeDate(2024, 8, 2)), CenterOfDate(EncodeDate(2024, 7, 30))});
  EXPECT_EQ(m_view->RangeStart(), EncodeDate(2024, 8, 2));
  EXPECT_EQ(m_view->RangeEnd(), EncodeDate(2024, 7, 30));
}

TEST_F(CalendarInputTest, CursorFollowingClearsOnlyAOneDaySelection)
{
  m_settings->CalendarGrid().cursorFollowMouse = true;
  MakeYearly();
  MouseClick(Viewport(), Qt::LeftButton, CenterOfDate(EncodeDate(2024, 7, 15)));
  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 7, 16)), Qt::NoButton);
  EXPECT_FALSE(m_view->RangeShown()) << "a click's single day goes with the pointer";

  Drag({CenterOfDate(EncodeDate(2024, 7, 15)), CenterOfDate(EncodeDate(2024, 7, 17))});
  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 7, 22)), Qt::NoButton);
  EXPECT_TRUE(m_view->RangeShown()) << "a range of three days stays";
  const auto pos = m_view->PositionOfDate(EncodeDate(2024, 7, 22));
  EXPECT_EQ(m_grid.Col(), pos->col);
  EXPECT_EQ(m_grid.Row(), pos->row);
}

TEST_F(CalendarInputTest, RightClickKeepsARangeItFallsInside)
{
  MakeYearly();
  Drag({CenterOfDate(EncodeDate(2024, 7, 15)), CenterOfDate(EncodeDate(2024, 7, 19))});
  MouseClick(Viewport(), Qt::RightButton, CenterOfDate(EncodeDate(2024, 7, 17)));
  EXPECT_TRUE(m_view->RangeShown());
  MouseClick(Viewport(), Qt::RightButton, CenterOfDate(EncodeDate(2024, 7, 25)));
  EXPECT_FALSE(m_view->RangeShown());
  const auto pos = m_view->PositionOfDate(EncodeDate(2024, 7, 25));
  EXPECT_EQ(m_grid.Col(), pos->col) << "the cursor goes to the clicked cell";
}

TEST_F(CalendarInputTest, LeavingTheMonthsSidewaysStartsAnExcursion)
{
  m_followNavigation = false;
  MakeYearly();
  const QPoint margin = CenterOf({0, 5});
  MousePress(Viewport(), Qt::LeftButton, CenterOfDate(EncodeDate(2024, 5, 8)));
  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 5, 7)), Qt::LeftButton);
  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 5, 6)), Qt::LeftButton);
  MouseMove(Viewport(), margin, Qt::LeftButton);
  EXPECT_TRUE(m_view->OutsideExcursion());
  ASSERT_EQ(m_navigations.size(), 1U);
  EXPECT_EQ(m_navigations[0].delta, -1);
  EXPECT_TRUE(m_navigations[0].repeat);
  EXPECT_TRUE(m_grid.PointerConfinement().has_value()) << "the pointer stays on the grid while dragging";

  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 5, 7)), Qt::LeftButton);
  EXPECT_FALSE(m_view->OutsideExcursion());
  ASSERT_EQ(m_navigations.size(), 2U);
  EXPECT_EQ(m_navigations[1].delta, 0) << "coming back stops the repeat";

  MouseMove(Viewport(), margin, Qt::LeftButton);
  MouseRelease(Viewport(), Qt::LeftButton, margin);
  ASSERT_EQ(m_navigations.size(), 4U);
  EXPECT_EQ(m_navigations[3].delta, 0) << "releasing ends the excursion";
  EXPECT_FALSE(m_view->OutsideExcursion());
}

TEST_F(CalendarInputTest, DragFollowsTheNavigatedPeriod)
{
  MakeYearly();
  MousePress(Viewport(), Qt::LeftButton, CenterOfDate(EncodeDate(2024, 12, 30)));
  MouseMove(Viewport(), CenterOfDate(EncodeDate(2024, 12, 31)), Qt::LeftButton);
  // December's block ends at the last area column: beyond it lies the right margin.
  MouseMove(Viewport(), CenterOf({m_view->LastColumn() + 1, m_view->LastRow() - 2}), Qt::LeftButton);
  EXPECT_EQ(m_view->Year(), 2025);
  EXPECT_EQ(m_view->RangeStart(), EncodeDate(2024, 12, 30));
  EXPECT_EQ(YearOf(m_view->RangeEnd()), 2025) << "the end follows the cursor cell into the new year";
}

// Cells larger than the window: a drag held against any edge scrolls that way,
// and the range end and the cursor follow the cell that comes under the pointer.
struct TEdgeCase {
  const char* name;
  QPoint (*edge)(const QWidget& viewport, QPoint start); // where the pointer is held
  int colStep;
  int rowStep;
};

void PrintTo(const TEdgeCase& c, std::ostream* os)
{
  *os << c.name;
}

class CalendarEdgeScrollTest : public CalendarInputTest, public ::testing::WithParamInterface<TEdgeCase> {};

TEST_P(CalendarEdgeScrollTest, DragAtTheEdgeScrollsAndTheEndFollows)
{
  const TEdgeCase& c = GetParam();
  m_grid.resize(300, 200);
  MakeYearly();
  // Start in the middle of the grid, so every direction has room to scroll.
  m_grid.SetLeftCol(10);
  m_grid.SetTopRow(10);
  ASSERT_EQ(m_grid.LeftCol(), 10);
  ASSERT_EQ(m_grid.TopRow(), 10);
  const QPoint start = CenterOf({m_grid.LeftCol() + 3, m_grid.TopRow() + 3});
  const QPoint next = CenterOf({m_grid.LeftCol() + 4, m_grid.TopRow() + 4});
  MousePress(Viewport(), Qt::LeftButton, start);
  MouseMove(Viewport(), next, Qt::LeftButton);
  ASSERT_TRUE(m_view->Dragging());

  const QPoint edge = c.edge(*Viewport(), next);
  for (int step = 1; step <= 3; ++step) {
    MouseMove(Viewport(), edge, Qt::LeftButton);
    EXPECT_EQ(m_grid.LeftCol(), 10 + step * c.colStep) << "move " << step;
    EXPECT_EQ(m_grid.TopRow(), 10 + step * c.rowStep) << "move " << step;
    const TGridCoord under = m_grid.MouseCoord(edge);
    EXPECT_EQ(m_view->RangeEnd(), m_view->DateAt(under.col, under.row)) << "move " << step;
    EXPECT_EQ((TGridCoord{m_grid.Col(), m_grid.Row()}), under) << "the cursor follows, move " << step;
  }
  MouseRelease(Viewport(), Qt::LeftButton, edge);
  EXPECT_FALSE(m_view->Dragging());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CalendarEdgeScrollTest,
    ::testing::Values(
        TEdgeCase{"Right", [](const QWidget& v, QPoint p) { return QPoint(v.width() - 1, p.y()); }, 1, 0},
        TEdgeCase{"Down", [](const QWidget& v, QPoint p) { return QPoint(p.x(), v.height() - 1); }, 0, 1},
        TEdgeCase{"Left", [](const QWidget&, QPoint p) { return QPoint(0, p.y()); }, -1, 0},
        TEdgeCase{"Up", [](const QWidget&, QPoint p) { return QPoint(p.x(), 0); }, 0, -1},
        TEdgeCase{"DownRight", [](const QWidget& v, QPoint) { return QPoint(v.width() - 1, v.height() - 1); },
                  1, 1}),
    [](const ::testing::TestParamInfo<TEdgeCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(CalendarInputTest, DragAtTheEdgeStopsWhereTheGridEnds)
{
  m_followNavigation = false; // the right margin starts an excursion; the year stays
  m_grid.resize(300, 200);
  MakeYearly();
  const int maxLeft = m_grid.MaxLeftCol();
  ASSERT_GT(maxLeft, 0);
  m_grid.SetLeftCol(maxLeft - 1);
  const QPoint start = CenterOf({m_grid.LeftCol() + 1, 3});
  MousePress(Viewport(), Qt::LeftButton, start);
  MouseMove(Viewport(), CenterOf({m_grid.LeftCol() + 2, 3}), Qt::LeftButton);
  const QPoint edge(Viewport()->width() - 1, start.y());
  for (int i = 0; i < 4; ++i)
    MouseMove(Viewport(), edge, Qt::LeftButton);
  EXPECT_EQ(m_grid.LeftCol(), maxLeft);
  MouseRelease(Viewport(), Qt::LeftButton, edge);
}

// --- Keys --------------------------------------------------------------------------------------

TEST_F(CalendarInputTest, ShiftPageDownOnLeapDayMovesToTheNextYear)
{
  MakeYearly(2024);
  const auto leapDay = m_view->PositionOfDate(EncodeDate(2024, 2, 29));
  ASSERT_TRUE(m_grid.MoveCursor(leapDay->col, leapDay->row));
  KeyClick(&m_grid, Qt::Key_PageDown, Qt::ShiftModifier);
  ASSERT_EQ(m_navigations.size(), 1U);
  EXPECT_EQ(m_navigations[0].delta, 1);
  EXPECT_FALSE(m_navigations[0].repeat);
  EXPECT_EQ(m_view->Year(), 2025);
  EXPECT_EQ(m_view->RangeStart(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(m_view->RangeEnd(), EncodeDate(2025, 2, 28));
  EXPECT_EQ(m_ranges.back().end, EncodeDate(2025, 2, 28)) << "the owner's re-application announces it";
  const auto end = m_view->PositionOfDate(EncodeDate(2025, 2, 28));
  EXPECT_EQ(m_grid.Col(), end->col);
  EXPECT_EQ(m_grid.Row(), end->row);
  EXPECT_TRUE(m_view->KeyboardSelecting());
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QApplication::sendEvent(&m_grid, &shiftUp);
  EXPECT_FALSE(m_view->KeyboardSelecting());
}

TEST_F(CalendarInputTest, ShiftRightStopsAtTheLastDate)
{
  MakeYearly(9999);
  const TDateTime last = EncodeDate(9999, 12, 31);
  const auto pos = m_view->PositionOfDate(last);
  ASSERT_TRUE(m_grid.MoveCursor(pos->col, pos->row));
  KeyClick(&m_grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(m_view->RangeEnd(), last);
  EXPECT_TRUE(m_navigations.empty());
  EXPECT_EQ(m_view->Year(), 9999);
}

struct TSelectAllCase {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  bool monthly;
  TDateTime first;
  TDateTime last;
};

class CalendarSelectAllTest : public CalendarInputTest,
                              public ::testing::WithParamInterface<TSelectAllCase> {};

TEST_P(CalendarSelectAllTest, LetterASelectsTheShownPeriod)
{
  const TSelectAllCase c = GetParam();
  if (c.monthly)
    MakeMonthly(2024, 2);
  else
    MakeYearly(2024);
  KeyClick(&m_grid, Qt::Key_A, c.modifiers);
  EXPECT_TRUE(m_view->RangeShown()) << c.name;
  EXPECT_EQ(m_view->RangeStart(), c.first) << c.name;
  EXPECT_EQ(m_view->RangeEnd(), c.last) << c.name;
  EXPECT_TRUE(m_navigations.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarSelectAllTest,
                         ::testing::Values(TSelectAllCase{"Ctrl+A, yearly", Qt::ControlModifier, false,
                                                          EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)},
                                           TSelectAllCase{"Shift+A, yearly", Qt::ShiftModifier, false,
                                                          EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)},
                                           TSelectAllCase{"Ctrl+A, monthly", Qt::ControlModifier, true,
                                                          EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)},
                                           TSelectAllCase{"Shift+A, monthly", Qt::ShiftModifier, true,
                                                          EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)}));

TEST_F(CalendarInputTest, PlainArrowClearsTheRangeAndMovesTheCursor)
{
  MakeYearly();
  const auto pos = m_view->PositionOfDate(EncodeDate(2024, 6, 12));
  ASSERT_TRUE(m_grid.MoveCursor(pos->col, pos->row));
  KeyClick(&m_grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(m_view->RangeEnd(), EncodeDate(2024, 6, 19)) << "a week down with horizontal weeks";
  KeyClick(&m_grid, Qt::Key_Right);
  EXPECT_FALSE(m_view->RangeShown());
  EXPECT_EQ(m_grid.Col(), pos->col + 1) << "the grid moved its own cursor";
}

TEST_F(CalendarInputTest, CursorStaysInsideTheCellArea)
{
  MakeYearly();
  ASSERT_TRUE(m_grid.MoveCursor(m_view->FirstColumn(), m_view->FirstRow()));
  EXPECT_FALSE(m_grid.MoveCursor(0, m_view->FirstRow()));
  EXPECT_FALSE(m_grid.MoveCursor(m_view->LastColumn() + 1, m_view->FirstRow()));
  EXPECT_EQ(m_grid.Col(), m_view->FirstColumn());
}

// --- Wheel ---------------------------------------------------------------------------------------

TEST_F(CalendarInputTest, WheelScrollsOneRowWithinTheRows)
{
  m_grid.resize(400, 200); // the year does not fit: rows are 20 pixels
  MakeYearly();
  QApplication::processEvents();
  ASSERT_GT(m_grid.MaxTopRow(), 1);
  Wheel(1);
  EXPECT_EQ(m_grid.TopRow(), 0) << "up at the top stays";
  Wheel(-1);
  EXPECT_EQ(m_grid.TopRow(), 1);
  m_grid.SetTopRow(m_grid.MaxTopRow());
  Wheel(-1);
  EXPECT_EQ(m_grid.TopRow(), m_grid.MaxTopRow()) << "down at the bottom stays";
  Wheel(1);
  EXPECT_EQ(m_grid.TopRow(), m_grid.MaxTopRow() - 1);
}

TEST_F(CalendarInputTest, DisabledInputRefusesCursorMoves)
{
  MakeYearly();
  m_view->SetInputEnabled(false);
  EXPECT_FALSE(m_grid.MoveCursor(5, 5));
  MouseClick(Viewport(), Qt::LeftButton, CenterOfDate(EncodeDate(2024, 1, 10)));
  EXPECT_FALSE(m_view->RangeShown());
  m_view->SetInputEnabled(true);
  EXPECT_TRUE(m_grid.MoveCursor(5, 5));
}

} // namespace
} // namespace orv::test
