#pragma once

// TDrawGrid: an owner-drawn grid of cells with per-column widths and per-row
// heights, scrolled by whole columns and rows. It paints nothing of its own
// inside the cells: every cell pixel comes from the draw callback, which the
// owner fills in. The area beyond the last column or row shows the grid's
// background colour.

#include "platform/gui/gridaccess.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace orv {

/// Draw state bits handed to the draw callback.
enum TGridDrawStateBit : unsigned {
  gdSelected = 1, // the cursor cell
  gdFocused = 2,  // the cursor cell of a grid that has the keyboard focus
};
using TGridDrawState = unsigned;

/// Whether moving the cursor also scrolls it into view.
enum class TCursorScroll { IntoView, Keep };

/// The callbacks the grid calls; any may be empty. Positions are in viewport
/// coordinates (the area the cells are drawn in).
struct TDrawGridEvents {
  /// Paints one visible cell into `rect`; the painter is clipped to it.
  std::function<void(int col, int row, const QRect& rect, TGridDrawState state, QPainter& canvas)> drawCell;
  /// Asked before the cursor moves to a cell; false refuses the move.
  std::function<bool(int col, int row)> selectCell;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)> mouseDown;
  std::function<void(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos)> mouseMove;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)> mouseUp;
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)> doubleClick;
  /// Called before the grid's own cursor keys; true consumes the key.
  std::function<bool(int key, Qt::KeyboardModifiers modifiers)> keyDown;
  std::function<void(int key, Qt::KeyboardModifiers modifiers)> keyUp;
  /// One wheel notch each; true when handled, else the grid scrolls one row.
  std::function<bool(Qt::KeyboardModifiers modifiers, QPoint pos)> wheelDown;
  std::function<bool(Qt::KeyboardModifiers modifiers, QPoint pos)> wheelUp;
  /// Asked when a hint is due at `pos`, with the grid's hint text in `text`; false
  /// shows none.
  std::function<bool(QPoint pos, QString& text)> showHint;
};

class TDrawGrid : public QAbstractScrollArea {
  Q_OBJECT

public:
  explicit TDrawGrid(QWidget* parent = nullptr);
  ~TDrawGrid() override;

  TDrawGrid(const TDrawGrid&) = delete;
  TDrawGrid& operator=(const TDrawGrid&) = delete;

  /// Replaces every callback at once; TDrawGridEvents{} detaches them all.
  void SetEvents(TDrawGridEvents events);
  [[nodiscard]] TDrawGridEvents& Events() noexcept { return m_events; }

  // --- Dimensions --------------------------------------------------------------------

  [[nodiscard]] int ColCount() const noexcept { return static_cast<int>(m_colWidths.size()); }
  [[nodiscard]] int RowCount() const noexcept { return static_cast<int>(m_rowHeights.size()); }
  /// New columns (rows) get the default size; the cursor and the scroll position
  /// are kept inside the new counts.
  void SetColCount(int count);
  void SetRowCount(int count);
  [[nodiscard]] int DefaultColWidth() const noexcept { return m_defaultColWidth; }
  [[nodiscard]] int DefaultRowHeight() const noexcept { return m_defaultRowHeight; }
  /// Sets the default and gives it to every column (row), as a fresh layout does.
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  /// Sizes in pixels, at least 0; an index out of range reads as 0 and is ignored when set.
  [[nodiscard]] int ColWidth(int col) const noexcept;
  [[nodiscard]] int RowHeight(int row) const noexcept;
  void SetColWidth(int col, int width);
  void SetRowHeight(int row, int height);

  /// Colour of the area where no cell is.
  [[nodiscard]] QColor BackgroundColor() const { return m_background; }
  void SetBackgroundColor(const QColor& color);

  // --- Scrolling: the top-left visible cell ---------------------------------------------

  [[nodiscard]] int LeftCol() const noexcept { return m_leftCol; }
  [[nodiscard]] int TopRow() const noexcept { return m_topRow; }
  /// Clamped to 0 .. MaxLeftCol() (MaxTopRow()).
  void SetLeftCol(int col);
  void SetTopRow(int row);
  /// The largest left column (top row) that still fills the viewport: scrolling
  /// stops once the last column (row) is wholly visible.
  [[nodiscard]] int MaxLeftCol() const noexcept;
  [[nodiscard]] int MaxTopRow() const noexcept;
  /// Columns (rows) wholly visible from the left column (top row); at least 1 when
  /// any exists.
  [[nodiscard]] int VisibleColCount() const noexcept;
  [[nodiscard]] int VisibleRowCount() const noexcept;

  // --- The cursor ------------------------------------------------------------------------

  [[nodiscard]] int Col() const noexcept { return m_cursor.col; }
  [[nodiscard]] int Row() const noexcept { return m_cursor.row; }
  /// Moves the cursor when the cell exists and the selectCell callback agrees, then
  /// scrolls it into view unless `scroll` keeps the scroll position (an owner that
  /// places the rows itself). True when it moved (or was there already).
  bool MoveCursor(int col, int row, TCursorScroll scroll = TCursorScroll::IntoView);

  // --- Geometry ----------------------------------------------------------------------------

  /// The cell's rectangle in viewport coordinates with the current scroll position;
  /// empty when the cell does not exist or lies left of or above the scroll position.
  [[nodiscard]] QRect CellRect(int col, int row) const;
  /// The cell at a viewport position; invalid beyond the last column or row.
  [[nodiscard]] TGridCoord MouseCoord(QPoint pos) const;

  /// Repaints one cell (when visible) or the whole grid.
  void InvalidateCell(int col, int row);
  void InvalidateGrid();

  // --- Hints ---------------------------------------------------------------------------------

  [[nodiscard]] bool HintsEnabled() const noexcept { return m_hintsEnabled; }
  void SetHintsEnabled(bool on);
  [[nodiscard]] const QString& HintText() const noexcept { return m_hintText; }
  void SetHintText(const QString& text) { m_hintText = text; }
  /// Shows a hint now at a viewport position, as if the pointer had rested there.
  void ShowHintAt(QPoint pos);
  /// Hides a visible hint.
  void CancelHint();

  // --- Assistive technology ------------------------------------------------------------------

  /// The owner's description of the cells; an empty provider detaches it (the
  /// grid outlives the views that own it in turn).
  void SetAccessProvider(TGridAccessProvider provider) { m_accessProvider = std::move(provider); }
  /// What a screen reader learns of a cell: the provider's answer, or a nameless
  /// cell selected when it is the cursor cell.
  [[nodiscard]] TGridCellAccess CellAccess(int col, int row) const;
  /// Tells assistive technology that the cells' texts changed (a refill).
  void NotifyAccessibleContentChanged();
  /// Tells assistive technology that the selection changed other than by a move
  /// of the cursor (which is told by the grid itself).
  void NotifyAccessibleSelectionChanged();

  // --- Pointer confinement -------------------------------------------------------------------

  /// Keeps the pointer inside `globalRect` (screen coordinates) while a mouse
  /// button is held over the grid, until ReleasePointer. Moves outside it are
  /// clamped: the pointer is put back and the callbacks see the clamped position.
  void ConfinePointer(const QRect& globalRect);
  void ReleasePointer() noexcept { m_confinement.reset(); }
  [[nodiscard]] std::optional<QRect> PointerConfinement() const { return m_confinement; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  void UpdateScrollBars();
  void ClampScrollPosition();
  void ScrollCursorIntoView();
  bool HandleCursorKey(int key, Qt::KeyboardModifiers modifiers);
  [[nodiscard]] QPoint ClampToConfinement(QPoint viewportPos);
  /// Announces the cursor cell as focused (and selected) to assistive technology.
  void NotifyAccessibleCursor();

  TDrawGridEvents m_events;
  std::vector<int> m_colWidths;
  std::vector<int> m_rowHeights;
  int m_defaultColWidth = 64;
  int m_defaultRowHeight = 24;
  QColor m_background = Qt::white;
  int m_leftCol = 0;
  int m_topRow = 0;
  TGridCoord m_cursor{0, 0};
  bool m_hintsEnabled = false;
  QString m_hintText;
  std::optional<QRect> m_confinement;
  int m_wheelRemainder = 0; // eighths of a degree not yet turned into notches
  bool m_syncingScrollBars = false;
  TGridAccessProvider m_accessProvider;
};

} // namespace orv
