#include "platform/gui/drawgridaccessible.h"

#include "platform/gui/drawgrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace orv {
namespace {

QAccessible::Role RoleOf(TGridCellRole role) noexcept
{
  switch (role) {
  case TGridCellRole::ColumnHeader:
    return QAccessible::ColumnHeader;
  case TGridCellRole::RowHeader:
    return QAccessible::RowHeader;
  case TGridCellRole::Cell:
    break;
  }
  return QAccessible::Cell;
}

QAccessibleTableInterface* TableOf(TDrawGrid* grid)
{
  QAccessibleInterface* table = grid ? QAccessible::queryAccessibleInterface(grid) : nullptr;
  return table ? table->tableInterface() : nullptr;
}

// One cell. It holds only its position, so it never goes stale: every answer is
// asked of the grid and its owner at the time of the question.
class TDrawGridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  TDrawGridCellAccessible(TDrawGrid* grid, int col, int row)
      : m_grid(grid)
      , m_col(col)
      , m_row(row)
  {
  }

  [[nodiscard]] bool isValid() const override
  {
    return m_grid && m_col < m_grid->ColCount() && m_row < m_grid->RowCount();
  }
  [[nodiscard]] QObject* object() const override { return nullptr; }
  [[nodiscard]] QWindow* window() const override
  {
    return m_grid ? m_grid->window()->windowHandle() : nullptr;
  }
  [[nodiscard]] QAccessibleInterface* parent() const override
  {
    return m_grid ? QAccessible::queryAccessibleInterface(m_grid.data()) : nullptr;
  }
  [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  [[nodiscard]] QString text(QAccessible::Text t) const override
  {
    if (!isValid())
      return {};
    if (t == QAccessible::Name)
      return Access().name;
    if (t == QAccessible::Description)
      return Access().description;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}

  [[nodiscard]] QRect rect() const override
  {
    if (!isValid())
      return {};
    const QRect cell = m_grid->CellRect(m_col, m_row);
    if (cell.isEmpty())
      return {};
    return {m_grid->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
  }

  [[nodiscard]] QAccessible::Role role() const override
  {
    return isValid() ? RoleOf(Access().role) : QAccessible::Cell;
  }

  [[nodiscard]] QAccessible::State state() const override
  {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.selected = Access().selected;
    s.focused = m_grid->hasFocus() && m_grid->Col() == m_col && m_grid->Row() == m_row;
    // Scrolled out of the viewport, or the grid itself is not on screen.
    const QRect cell = m_grid->CellRect(m_col, m_row);
    if (cell.isEmpty() || !cell.intersects(m_grid->viewport()->rect()) || !m_grid->isVisible())
      s.offscreen = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override
  {
    if (t == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // --- QAccessibleTableCellInterface ---------------------------------------------------

  [[nodiscard]] bool isSelected() const override { return isValid() && Access().selected; }
  [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override
  {
    return isValid() ? Cells(Access().columnHeaders) : QList<QAccessibleInterface*>();
  }
  [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override
  {
    return isValid() ? Cells(Access().rowHeaders) : QList<QAccessibleInterface*>();
  }
  [[nodiscard]] int columnIndex() const override { return m_col; }
  [[nodiscard]] int rowIndex() const override { return m_row; }
  [[nodiscard]] int columnExtent() const override { return 1; }
  [[nodiscard]] int rowExtent() const override { return 1; }
  [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
  [[nodiscard]] TGridCellAccess Access() const { return m_grid->CellAccess(m_col, m_row); }

  [[nodiscard]] QList<QAccessibleInterface*> Cells(const std::vector<TGridCoord>& coords) const
  {
    QList<QAccessibleInterface*> cells;
    QAccessibleTableInterface* table = TableOf(m_grid.data());
    if (!table)
      return cells;
    for (const TGridCoord& c : coords)
      if (QAccessibleInterface* cell = table->cellAt(c.row, c.col))
        cells.append(cell);
    return cells;
  }

  QPointer<TDrawGrid> m_grid;
  int m_col;
  int m_row;
};

class TDrawGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit TDrawGridAccessible(TDrawGrid* grid)
      : QAccessibleWidget(grid, QAccessible::Table)
  {
  }

  ~TDrawGridAccessible() override
  {
    for (const QAccessible::Id id : std::as_const(m_cells))
      QAccessible::deleteAccessibleInterface(id);
  }

  TDrawGridAccessible(const TDrawGridAccessible&) = delete;
  TDrawGridAccessible& operator=(const TDrawGridAccessible&) = delete;

  [[nodiscard]] TDrawGrid* Grid() const { return static_cast<TDrawGrid*>(widget()); }

  // --- The cells as children ----------------------------------------------------------

  [[nodiscard]] int childCount() const override { return Grid()->ColCount() * Grid()->RowCount(); }

  [[nodiscard]] QAccessibleInterface* child(int index) const override
  {
    const int cols = Grid()->ColCount();
    if (index < 0 || index >= childCount() || cols <= 0)
      return nullptr;
    return Cell(index % cols, index / cols);
  }

  [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
  {
    if (!child || child->parent() != this)
      return -1;
    // A cell's interface is the only child kind; its position gives the index.
    const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (!cell)
      return -1;
    return cell->rowIndex() * Grid()->ColCount() + cell->columnIndex();
  }

  [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
  {
    const QPoint local = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!Grid()->viewport()->rect().contains(local))
      return nullptr;
    const TGridCoord c = Grid()->MouseCoord(local);
    return c.IsValid() ? Cell(c.col, c.row) : nullptr;
  }

  [[nodiscard]] QAccessibleInterface* focusChild() const override
  {
    if (!Grid()->hasFocus())
      return nullptr;
    return Cell(Grid()->Col(), Grid()->Row());
  }

  void* interface_cast(QAccessible::InterfaceType t) override
  {
    if (t == QAccessible::TableInterface)
      return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // --- QAccessibleTableInterface --------------------------------------------------------

  [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
  [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
  [[nodiscard]] int columnCount() const override { return Grid()->ColCount(); }
  [[nodiscard]] int rowCount() const override { return Grid()->RowCount(); }

  [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override
  {
    QList<QAccessibleInterface*> cells;
    for (int row = 0; row < rowCount(); ++row)
      for (int col = 0; col < columnCount(); ++col)
        if (Grid()->CellAccess(col, row).selected)
          cells.append(Cell(col, row));
    return cells;
  }
  [[nodiscard]] int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }

  /// A row (column) is selected when all its cells are: a row of the dates list.
  [[nodiscard]] bool isRowSelected(int row) const override
  {
    if (row < 0 || row >= rowCount() || columnCount() == 0)
      return false;
    for (int col = 0; col < columnCount(); ++col)
      if (!Grid()->CellAccess(col, row).selected)
        return false;
    return true;
  }
  [[nodiscard]] bool isColumnSelected(int column) const override
  {
    if (column < 0 || column >= columnCount() || rowCount() == 0)
      return false;
    for (int row = 0; row < rowCount(); ++row)
      if (!Grid()->CellAccess(column, row).selected)
        return false;
    return true;
  }
  [[nodiscard]] QList<int> selectedRows() const override
  {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row)
      if (isRowSelected(row))
        rows.append(row);
    return rows;
  }
  [[nodiscard]] QList<int> selectedColumns() const override
  {
    QList<int> columns;
    for (int col = 0; col < columnCount(); ++col)
      if (isColumnSelected(col))
        columns.append(col);
    return columns;
  }
  [[nodiscard]] int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  [[nodiscard]] int selectedColumnCount() const override
  {
    return static_cast<int>(selectedColumns().size());
  }

  /// What the row holds, its cells' names in order: a dates-list row reads as
  /// its date and its event.
  [[nodiscard]] QString rowDescription(int row) const override
  {
    QStringList names;
    for (int col = 0; col < columnCount(); ++col)
      if (const QString name = Grid()->CellAccess(col, row).name; !name.isEmpty())
        names.append(name);
    return names.join(QStringLiteral(", "));
  }
  [[nodiscard]] QString columnDescription(int) const override { return {}; }

  // The selection follows the owner's commands (dates, ranges), not the cells'.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }

  void modelChange(QAccessibleTableModelChangeEvent*) override
  {
    // Cells are kept by position and ask for their texts anew: nothing to drop.
  }

private:
  [[nodiscard]] QAccessibleInterface* Cell(int col, int row) const
  {
    if (col < 0 || col >= Grid()->ColCount() || row < 0 || row >= Grid()->RowCount())
      return nullptr;
    const quint64 key = (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(col);
    if (const auto it = m_cells.constFind(key); it != m_cells.constEnd())
      return QAccessible::accessibleInterface(*it);
    auto* cell = new TDrawGridCellAccessible(Grid(), col, row);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }

  // Registered cell interfaces by position; the registry owns them until this
  // table goes (with its grid).
  mutable QHash<quint64, QAccessible::Id> m_cells;
};

QAccessibleInterface* DrawGridFactory(const QString& key, QObject* object)
{
  if (key != QLatin1String(TDrawGrid::staticMetaObject.className()))
    return nullptr;
  auto* grid = qobject_cast<TDrawGrid*>(object);
  return grid ? new TDrawGridAccessible(grid) : nullptr;
}

} // namespace

void InstallDrawGridAccessibility()
{
  static const bool installed = [] {
    QAccessible::installFactory(&DrawGridFactory);
    return true;
  }();
  (void)installed;
}

} // namespace orv
