// The draw grid as assistive technology reads it: a table of its cells, each
// named and placed as the owner says, with the selection and the focus of the
// grid's cursor.

#include "platform/gui/drawgrid.h"
#include "widgetinput.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace orv::test;

constexpr int kCols = 3;
constexpr int kRows = 4;
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 20;

// A 3 x 4 grid: row 0 heads the columns, column 0 heads the rows, and every
// cell names its position ("c1r2").
class DrawGridAccessibleTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_grid.setFrameShape(QFrame::NoFrame);
    m_grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid.SetDefaultColWidth(kCellWidth);
    m_grid.SetDefaultRowHeight(kCellHeight);
    m_grid.SetColCount(kCols);
    m_grid.SetRowCount(kRows);
    m_grid.resize(kCols * kCellWidth, kRows * kCellHeight);
    m_grid.move(50, 60);
    ASSERT_TRUE(ShowAndWait(&m_grid));
  }

  void NamePositions()
  {
    m_grid.SetAccessProvider([this](int col, int row) {
      TGridCellAccess a;
      a.name = QStringLiteral("c%1r%2").arg(col).arg(row);
      if (row == 0)
        a.role = TGridCellRole::ColumnHeader;
      else if (col == 0)
        a.role = TGridCellRole::RowHeader;
      else {
        a.columnHeaders = {TGridCoord{col, 0}};
        a.rowHeaders = {TGridCoord{0, row}};
      }
      a.selected = m_selectedRow == row || (col == 2 && row == 3);
      return a;
    });
  }

  [[nodiscard]] QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(&m_grid); }
  [[nodiscard]] QAccessibleInterface* Cell(int col, int row) const
  {
    QAccessibleInterface* table = Table();
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    return cells ? cells->cellAt(row, col) : nullptr;
  }

  mutable TDrawGrid m_grid;
  int m_selectedRow = -1;
};

TEST_F(DrawGridAccessibleTest, IsATableWhoseChildrenAreTheCellsRowByRow)
{
  NamePositions();
  QAccessibleInterface* table = Table();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), kRows);
  EXPECT_EQ(table->tableInterface()->columnCount(), kCols);
  ASSERT_EQ(table->childCount(), kRows * kCols);
  for (int index = 0; index < table->childCount(); ++index) {
    QAccessibleInterface* child = table->child(index);
    ASSERT_NE(child, nullptr) << index;
    QAccessibleTableCellInterface* cell = child->tableCellInterface();
    ASSERT_NE(cell, nullptr) << index;
    EXPECT_EQ(cell->rowIndex(), index / kCols) << index;
    EXPECT_EQ(cell->columnIndex(), index % kCols) << index;
    EXPECT_EQ(child->text(QAccessible::Name), QStringLiteral("c%1r%2").arg(index % kCols).arg(index / kCols));
    EXPECT_EQ(table->indexOfChild(child), index);
    EXPECT_EQ(child->parent(), table);
    EXPECT_EQ(cell->table(), table);
    // One interface per cell, however it is reached.
    EXPECT_EQ(Cell(index % kCols, index / kCols), child);
  }
  EXPECT_EQ(table->child(kRows * kCols), nullptr);
  EXPECT_EQ(table->child(-1), nullptr);
  EXPECT_EQ(Cell(kCols, 0), nullptr);
}

TEST_F(DrawGridAccessibleTest, FollowsTheGridsSize)
{
  NamePositions();
  QAccessibleInterface* lastRow = Cell(1, kRows - 1);
  ASSERT_NE(lastRow, nullptr);
  m_grid.SetColCount(5);
  m_grid.SetRowCount(2);
  EXPECT_EQ(Table()->tableInterface()->columnCount(), 5);
  EXPECT_EQ(Table()->tableInterface()->rowCount(), 2);
  EXPECT_EQ(Table()->childCount(), 10);
  ASSERT_NE(Cell(4, 1), nullptr);
  EXPECT_EQ(Cell(4, 1)->text(QAccessible::Name), QStringLiteral("c4r1"));
  // The new column count moves the indexes: row 1, column 4 is child 9 now.
  EXPECT_EQ(Table()->indexOfChild(Cell(4, 1)), 9);
  EXPECT_EQ(Table()->child(9), Cell(4, 1));
  // A cell whose row went away answers nothing.
  EXPECT_FALSE(lastRow->isValid());
  EXPECT_TRUE(lastRow->text(QAccessible::Name).isEmpty());
  EXPECT_EQ(Cell(1, kRows - 1), nullptr);
}

TEST_F(DrawGridAccessibleTest, RolesAndHeadersComeFromTheOwner)
{
  NamePositions();
  EXPECT_EQ(Cell(2, 0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(Cell(0, 2)->role(), QAccessible::RowHeader);
  QAccessibleInterface* cell = Cell(2, 2);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  const QList<QAccessibleInterface*> columnHeaders = cell->tableCellInterface()->columnHeaderCells();
  const QList<QAccessibleInterface*> rowHeaders = cell->tableCellInterface()->rowHeaderCells();
  ASSERT_EQ(columnHeaders.size(), 1);
  ASSERT_EQ(rowHeaders.size(), 1);
  EXPECT_EQ(columnHeaders.front(), Cell(2, 0));
  EXPECT_EQ(rowHeaders.front(), Cell(0, 2));
  EXPECT_TRUE(Cell(2, 0)->tableCellInterface()->columnHeaderCells().isEmpty());
}

TEST_F(DrawGridAccessibleTest, SelectionIsTheOwnersAndWholeRowsCount)
{
  NamePositions();
  QAccessibleTableInterface* table = Table()->tableInterface();
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(table->selectedCells().front(), Cell(2, 3));
  EXPECT_TRUE(Cell(2, 3)->state().selected);
  EXPECT_TRUE(Cell(2, 3)->tableCellInterface()->isSelected());
  EXPECT_FALSE(Cell(1, 3)->state().selected);
  EXPECT_EQ(table->selectedRowCount(), 0);
  m_selectedRow = 1;
  EXPECT_EQ(table->selectedCellCount(), kCols + 1);
  EXPECT_TRUE(table->isRowSelected(1));
  EXPECT_FALSE(table->isRowSelected(3));
  EXPECT_EQ(table->selectedRows(), QList<int>{1});
  EXPECT_EQ(table->selectedColumnCount(), 0);
  EXPECT_EQ(table->rowDescription(1), QStringLiteral("c0r1, c1r1, c2r1"));
}

TEST_F(DrawGridAccessibleTest, WithoutAnOwnerTheCursorCellIsSelected)
{
  ASSERT_TRUE(m_grid.MoveCursor(1, 2));
  QAccessibleTableInterface* table = Table()->tableInterface();
  ASSERT_EQ(table->selectedCellCount(), 1);
  EXPECT_EQ(table->selectedCells().front(), Cell(1, 2));
  ASSERT_TRUE(m_grid.MoveCursor(2, 1));
  EXPECT_EQ(table->selectedCells().front(), Cell(2, 1));
  EXPECT_FALSE(Cell(1, 2)->state().selected);
  EXPECT_TRUE(Cell(1, 2)->text(QAccessible::Name).isEmpty());
}

TEST_F(DrawGridAccessibleTest, FocusFollowsTheCursorWhileTheGridHasTheFocus)
{
  NamePositions();
  ASSERT_TRUE(m_grid.MoveCursor(1, 1));
  m_grid.clearFocus();
  QApplication::processEvents();
  ASSERT_FALSE(m_grid.hasFocus());
  EXPECT_FALSE(Cell(1, 1)->state().focused);
  EXPECT_EQ(Table()->focusChild(), nullptr);
  m_grid.activateWindow();
  m_grid.setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(m_grid.hasFocus());
  EXPECT_TRUE(Cell(1, 1)->state().focused);
  EXPECT_TRUE(Cell(1, 1)->state().focusable);
  EXPECT_EQ(Table()->focusChild(), Cell(1, 1));
  KeyClick(&m_grid, Qt::Key_Right);
  KeyClick(&m_grid, Qt::Key_Down);
  ASSERT_EQ(m_grid.Col(), 2);
  ASSERT_EQ(m_grid.Row(), 2);
  EXPECT_FALSE(Cell(1, 1)->state().focused);
  EXPECT_TRUE(Cell(2, 2)->state().focused);
  EXPECT_EQ(Table()->focusChild(), Cell(2, 2));
}

TEST_F(DrawGridAccessibleTest, CellsLieWhereTheyArePaintedOnTheScreen)
{
  NamePositions();
  const QPoint origin = m_grid.viewport()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Cell(2, 1)->rect(),
            QRect(origin + QPoint(2 * kCellWidth, kCellHeight), QSize(kCellWidth, kCellHeight)));
  const QPoint inside = origin + QPoint(kCellWidth + 5, 2 * kCellHeight + 5);
  EXPECT_EQ(Table()->childAt(inside.x(), inside.y()), Cell(1, 2));
  EXPECT_FALSE(Cell(1, 2)->state().offscreen);
  // Scrolled by a row: row 0 is out of sight, row 1 on top.
  m_grid.SetRowCount(8);
  m_grid.SetTopRow(1);
  ASSERT_EQ(m_grid.TopRow(), 1);
  EXPECT_TRUE(Cell(1, 0)->state().offscreen);
  EXPECT_TRUE(Cell(1, 0)->rect().isEmpty());
  EXPECT_TRUE(Cell(1, 7)->state().offscreen); // below the viewport
  EXPECT_EQ(Cell(1, 1)->rect().topLeft(), origin + QPoint(kCellWidth, 0));
  EXPECT_EQ(Table()->childAt(inside.x(), inside.y()), Cell(1, 3));
}

} // namespace
} // namespace orv
