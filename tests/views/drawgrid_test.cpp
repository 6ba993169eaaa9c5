#include "platform/gui/drawgrid.h"
#include "widgetinput.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace orv {
namespace {

using namespace orv::test;

// A grid whose viewport is exactly the widget: no frame, no scroll bars, so sizes
// in the tests are viewport sizes.
class DrawGridTest : public ::testing::Test {
protected:
  void Show(int width, int height)
  {
    m_grid.setObjectName(QStringLiteral("dgrTest"));
    m_grid.setFrameShape(QFrame::NoFrame);
    m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid.resize(width, height);
    m_grid.move(100, 100);
    ASSERT_TRUE(ShowAndWait(&m_grid));
    ASSERT_EQ(m_grid.viewport()->size(), QSize(width, height));
  }
  void Sizes(const std::vector<int>& widths, const std::vector<int>& heights)
  {
    m_grid.SetColCount(static_cast<int>(widths.size()));
    m_grid.SetRowCount(static_cast<int>(heights.size()));
    for (std::size_t i = 0; i < widths.size(); ++i)
      m_grid.SetColWidth(static_cast<int>(i), widths[i]);
    for (std::size_t i = 0; i < heights.size(); ++i)
      m_grid.SetRowHeight(static_cast<int>(i), heights[i]);
  }
  void Wheel(int notches)
  {
    const QPointF pos(5, 5);
    QWheelEvent event(pos, m_grid.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid.viewport(), &event);
  }

  TDrawGrid m_grid;
};

// --- Geometry ------------------------------------------------------------------------------

struct CoordCase {
  QPoint pos;
  TGridCoord expected;
};

TEST_F(DrawGridTest, CellFromPositionWithUnevenSizes)
{
  Show(120, 60);
  Sizes({10, 30, 5, 20}, {8, 16, 4});

  const std::vector<CoordCase> cases{
      {{0, 0}, {0, 0}},   {{9, 7}, {0, 0}},   {{10, 8}, {1, 1}},  {{39, 23}, {1, 1}},
      {{40, 24}, {2, 2}}, {{44, 27}, {2, 2}}, {{45, 0}, {3, 0}},  {{64, 0}, {3, 0}},
      {{65, 0}, {-1, 0}}, {{0, 28}, {0, -1}}, {{-1, 0}, {-1, 0}}, {{0, -1}, {0, -1}},
  };
  for (const CoordCase& c : cases) {
    const TGridCoord got = m_grid.MouseCoord(c.pos);
    EXPECT_EQ(got, c.expected) << "at " << c.pos.x() << "," << c.pos.y() << " got " << got.col << ","
                               << got.row;
  }
  EXPECT_EQ(m_grid.CellRect(2, 1), QRect(40, 8, 5, 16));

  // Scrolled: the left column starts at x = 0.
  m_grid.SetColWidth(3, 200);
  m_grid.SetLeftCol(1);
  ASSERT_EQ(m_grid.LeftCol(), 1);
  EXPECT_EQ(m_grid.MouseCoord({0, 0}), (TGridCoord{1, 0}));
  EXPECT_EQ(m_grid.MouseCoord({35, 0}), (TGridCoord{3, 0}));
  EXPECT_EQ(m_grid.CellRect(1, 0), QRect(0, 0, 30, 8));
  EXPECT_TRUE(m_grid.CellRect(0, 0).isEmpty()) << "scrolled out";
}

// --- Scrolling -----------------------------------------------------------------------------

TEST_F(DrawGridTest, ScrollsByWholeRows)
{
  Show(100, 50);
  Sizes(std::vector<int>(3, 20), std::vector<int>(10, 20));

  // Rows 8 and 9 fill 40 of 50 pixels; from row 7 on they would not fit.
  EXPECT_EQ(m_grid.MaxTopRow(), 8);
  Wheel(-3);
  EXPECT_EQ(m_grid.TopRow(), 3);
  EXPECT_EQ(m_grid.CellRect(0, 3).top(), 0) << "the top row is never cut";
  Wheel(1);
  EXPECT_EQ(m_grid.TopRow(), 2);

  m_grid.SetTopRow(100);
  EXPECT_EQ(m_grid.TopRow(), 8);
  m_grid.SetTopRow(-4);
  EXPECT_EQ(m_grid.TopRow(), 0);

  // The scroll bar counts rows.
  m_grid.verticalScrollBar()->setValue(5);
  EXPECT_EQ(m_grid.TopRow(), 5);
  EXPECT_EQ(m_grid.verticalScrollBar()->maximum(), 8);

  // Uneven heights: 40 + 10 fit in 50, the row above does not.
  Sizes(std::vector<int>(3, 20), {10, 10, 10, 40});
  EXPECT_EQ(m_grid.MaxTopRow(), 2);
  EXPECT_LE(m_grid.TopRow(), 2) << "kept inside the new range";
}

TEST_F(DrawGridTest, WheelHandlerTakesOverTheScroll)
{
  Show(100, 50);
  Sizes(std::vector<int>(3, 20), std::vector<int>(10, 20));
  int downs = 0;
  m_grid.Events().wheelDown = [&](Qt::KeyboardModifiers, QPoint) { return ++downs, true; };

  Wheel(-2);

  EXPECT_EQ(downs, 2);
  EXPECT_EQ(m_grid.TopRow(), 0);
}

// --- The cursor ----------------------------------------------------------------------------

TEST_F(DrawGridTest, CursorMovesWithKeysAndRespectsSelectCell)
{
  Show(100, 60);
  Sizes(std::vector<int>(20, 20), std::vector<int>(5, 20));
  m_grid.setFocus();

  KeyClick(&m_grid, Qt::Key_Right);
  KeyClick(&m_grid, Qt::Key_Down);
  EXPECT_EQ((TGridCoord{m_grid.Col(), m_grid.Row()}), (TGridCoord{1, 1}));

  KeyClick(&m_grid, Qt::Key_Left);
  KeyClick(&m_grid, Qt::Key_Left);
  EXPECT_EQ(m_grid.Col(), 0) << "a move off the grid is dropped";

  // The cursor stays visible: the grid scrolls by whole columns.
  KeyClick(&m_grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ((TGridCoord{m_grid.Col(), m_grid.Row()}), (TGridCoord{19, 4}));
  EXPECT_EQ(m_grid.LeftCol(), 15);
  EXPECT_EQ(m_grid.TopRow(), 2);
  KeyClick(&m_grid, Qt::Key_Home);
  EXPECT_EQ((TGridCoord{m_grid.Col(), m_grid.Row()}), (TGridCoord{0, 4}));
  EXPECT_EQ(m_grid.LeftCol(), 0);

  std::vector<TGridCoord> asked;
  m_grid.Events().selectCell = [&](int col, int row) {
    asked.push_back({col, row});
    return col != 1;
  };
  KeyClick(&m_grid, Qt::Key_Right);
  EXPECT_EQ(m_grid.Col(), 0) << "refused by selectCell";
  EXPECT_EQ(asked, (std::vector<TGridCoord>{{1, 4}}));

  m_grid.Events().keyDown = [](int key, Qt::KeyboardModifiers) { return key == Qt::Key_Up; };
  KeyClick(&m_grid, Qt::Key_Up);
  EXPECT_EQ(m_grid.Row(), 4) << "a consumed key does not move the cursor";
}

// An owner that places the rows itself (the dates list) moves the cursor with the
// selection and leaves the scroll position alone.
TEST_F(DrawGridTest, CursorMovedWithoutScrollingKeepsTheScrollPosition)
{
  Show(100, 60);
  Sizes(std::vector<int>(20, 20), std::vector<int>(10, 20));

  EXPECT_TRUE(m_grid.MoveCursor(0, 8, TCursorScroll::Keep));
  EXPECT_EQ(m_grid.Row(), 8);
  EXPECT_EQ(m_grid.TopRow(), 0) << "row 8 stays out of view";

  EXPECT_TRUE(m_grid.MoveCursor(0, 9));
  EXPECT_EQ(m_grid.TopRow(), 7) << "the default scrolls the cursor into view";

  m_grid.Events().selectCell = [](int, int row) { return row != 2; };
  EXPECT_FALSE(m_grid.MoveCursor(0, 2, TCursorScroll::Keep)) << "selectCell still decides";
  EXPECT_EQ(m_grid.Row(), 9);
}

TEST_F(DrawGridTest, LeftClickMovesTheCursorBeforeTheMouseDownHandler)
{
  Show(100, 60);
  Sizes({10, 30, 20}, {20, 20});
  TGridCoord cursorAtMouseDown;
  QPoint downAt;
  m_grid.Events().mouseDown = [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) {
    cursorAtMouseDown = {m_grid.Col(), m_grid.Row()};
    downAt = pos;
  };

  MouseClick(m_grid.viewport(), Qt::LeftButton, QPoint(25, 30));

  EXPECT_EQ(cursorAtMouseDown, (TGridCoord{1, 1}));
  EXPECT_EQ(downAt, QPoint(25, 30));
  MouseClick(m_grid.viewport(), Qt::RightButton, QPoint(5, 5));
  EXPECT_EQ((TGridCoord{m_grid.Col(), m_grid.Row()}), (TGridCoord{1, 1})) << "the right button does not";
}

// --- Painting ------------------------------------------------------------------------------

TEST_F(DrawGridTest, DrawCallbackPaintsEveryVisibleCellAndOnlyThose)
{
  Show(100, 50);
  Sizes(std::vector<int>(20, 20), std::vector<int>(20, 20));
  std::set<std::pair<int, int>> drawn;
  std::vector<TGridCoord> selected;
  m_grid.Events().drawCell = [&](int col, int row, const QRect& rect, TGridDrawState state,
                                 QPainter& canvas) {
    drawn.insert({col, row});
    EXPECT_EQ(rect, m_grid.CellRect(col, row));
    if (state & gdSelected)
      selected.push_back({col, row});
    canvas.fillRect(rect, QColor(col * 10, row * 10, 0));
  };

  m_grid.SetLeftCol(3);
  m_grid.SetTopRow(2);
  m_grid.MoveCursor(4, 3);
  drawn.clear();
  const QImage image = m_grid.viewport()->grab().toImage();

  // Columns 3..7 fill 100 pixels; rows 2 and 3 fill 40, row 4 shows its top half.
  std::set<std::pair<int, int>> expected;
  for (int col = 3; col <= 7; ++col)
    for (int row = 2; row <= 4; ++row)
      expected.insert({col, row});
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(selected, (std::vector<TGridCoord>{{4, 3}}));
  EXPECT_EQ(image.pixelColor(25, 45), QColor(40, 40, 0)) << "cell (4, 4) as its callback painted it";
}

TEST_F(DrawGridTest, AreaWithoutCellsShowsTheBackgroundColour)
{
  Show(100, 50);
  Sizes({20, 20}, {20});
  m_grid.SetBackgroundColor(QColor(1, 2, 3));
  m_grid.Events().drawCell = [](int, int, const QRect& rect, TGridDrawState, QPainter& canvas) {
    canvas.fillRect(rect, Qt::green);
  };

  const QImage image = m_grid.viewport()->grab().toImage();

  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(60, 10), QColor(1, 2, 3));
  EXPECT_EQ(image.pixelColor(10, 30), QColor(1, 2, 3));
}

// --- Pointer confinement -------------------------------------------------------------------

TEST_F(DrawGridTest, PointerIsClampedWhileTheButtonIsHeld)
{
  Show(100, 50);
  Sizes(std::vector<int>(5, 20), std::vector<int>(5, 10));
  std::vector<QPoint> moves;
  m_grid.Events().mouseMove = [&](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos) {
    moves.push_back(pos);
  };
  QWidget* viewport = m_grid.viewport();
  m_grid.ConfinePointer(QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()));

  MousePress(viewport, Qt::LeftButton, QPoint(10, 10));
  MouseMove(viewport, QPoint(300, -40), Qt::LeftButton);
  MouseMove(viewport, QPoint(50, 20), Qt::LeftButton);
  MouseRelease(viewport, Qt::LeftButton, QPoint(50, 20));

  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], QPoint(99, 0));
  EXPECT_EQ(QCursor::pos(), viewport->mapToGlobal(QPoint(99, 0))) << "the pointer was put back";
  EXPECT_EQ(moves[1], QPoint(50, 20));

  // Without a button the pointer roams freely even while confinement is set.
  moves.clear();
  MouseMove(viewport, QPoint(300, 20), Qt::NoButton);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], QPoint(300, 20));

  m_grid.ReleasePointer();
  EXPECT_FALSE(m_grid.PointerConfinement().has_value());
}

// --- Hints ---------------------------------------------------------------------------------

TEST_F(DrawGridTest, HintsAreAskedForOnlyWhileEnabled)
{
  Show(100, 50);
  Sizes(std::vector<int>(5, 20), std::vector<int>(5, 10));
  std::vector<std::pair<QPoint, QString>> asked;
  m_grid.Events().showHint = [&](QPoint pos, QString& text) {
    asked.emplace_back(pos, text);
    text = QStringLiteral("two events");
    return true;
  };
  m_grid.SetHintText(QStringLiteral("IS"));
  const auto rest = [&](QPoint pos) {
    QHelpEvent event(QEvent::ToolTip, pos, m_grid.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_grid.viewport(), &event);
  };

  rest(QPoint(30, 15));
  EXPECT_TRUE(asked.empty());

  m_grid.SetHintsEnabled(true);
  rest(QPoint(30, 15));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, QPoint(30, 15));
  EXPECT_EQ(asked[0].second, QStringLiteral("IS"));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("two events"));

  // The tip fades out on a short timer.
  m_grid.CancelHint();
  for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
} // namespace orv
