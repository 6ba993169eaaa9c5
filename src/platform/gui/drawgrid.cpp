/*
 * Implements an owner-drawn grid that scrolls by whole cells. Column widths and row heights live
 * in two vectors whose sizes are the column and row counts. The left column, top row and cursor
 * are clamped back inside them after every size change. UpdateScrollBars copies that scroll
 * position into Qt's scroll bars in whole-cell units, and scrollContentsBy copies user scrolling
 * back, with a flag so that neither write feeds the other. Painting, mouse, key, wheel and hint
 * handling go through the TDrawGridEvents callbacks, with built-in cursor moves and row scrolling
 * as fallbacks.
 */
#include "platform/gui/drawgrid.h"

#include "platform/gui/drawgridaccessible.h"

#include <QAccessible>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace orv {
namespace {

// One wheel notch in QWheelEvent::angleDelta units (eighths of a degree).
constexpr int kWheelNotch = 120;

// An out-of-range index reads as 0, so callers need no bounds check.
int SizeAt(const std::vector<int>& sizes, int index) noexcept
{
  return index >= 0 && index < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(index)] : 0;
}

// The largest first index from which the trailing items still fit wholly into
// `extent`; 0 when everything fits.
int MaxFirst(const std::vector<int>& sizes, int extent) noexcept
{
  // Walks back from the end, adding trailing sizes while they still fit. With sizes {50,50,50,50}
  // and extent 120 it takes two items (used 100) and stops at first 2. With {50,300} and extent
  // 120 nothing fits, first stays 2, and the min below gives 1.
  int first = static_cast<int>(sizes.size());
  int used = 0;
  while (first > 0 && used + sizes[static_cast<std::size_t>(first - 1)] <= extent) {
    used += sizes[static_cast<std::size_t>(first - 1)];
    --first;
  }
  // A last item larger than the viewport may still be scrolled to.
  return std::min(first, std::max(0, static_cast<int>(sizes.size()) - 1));
}

int WhollyVisible(const std::vector<int>& sizes, int first, int extent) noexcept
{
  // Counts the items from `first` whose running sum stays within `extent`. With sizes {50,50,50}
  // from 0 and extent 120 that is 2. A first item of 200 counts 0 but is reported as 1, so page
  // steps and page keys still move.
  int count = 0;
  int used = 0;
  for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
    used += sizes[static_cast<std::size_t>(i)];
    if (used > extent)
      break;
    ++count;
  }
  return first < static_cast<int>(sizes.size()) ? std::max(count, 1) : 0;
}

// Index of the item at `offset` from the first shown item; -1 beyond the last.
int ItemAt(const std::vector<int>& sizes, int first, int offset) noexcept
{
  // A negative offset, such as a dragged pointer left of or above the viewport, has no cell.
  if (offset < 0)
    return -1;
  int edge = 0;
  // Edges accumulate from the first shown item. With sizes 50 each, offset 120 passes edges 50 and
  // 100 and lands in item 2. A zero-size item is never returned, because its edge equals the
  // previous one.
  for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
    edge += sizes[static_cast<std::size_t>(i)];
    if (offset < edge)
      return i;
  }
  return -1;
}

} // namespace

TDrawGrid::TDrawGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
  // StrongFocus lets the grid take focus by Tab and by click, so it receives keys.
  setFocusPolicy(Qt::StrongFocus);
  // Mouse tracking delivers moves with no button held, which mouseMove callbacks and hints need.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(true);
  // Puts the default colour into the viewport palette, which auto-fill paints beyond the last
  // cell.
  SetBackgroundColor(m_background);
  // A single step of 1 means one column or row, since the bar values are cell indices.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  InstallDrawGridAccessibility();
}

TDrawGrid::~TDrawGrid() = default;

void TDrawGrid::SetEvents(TDrawGridEvents events)
{
  // Assigning by value drops every earlier callback, including ones set through Events().
  m_events = std::move(events);
}

// --- Dimensions ---------------------------------------------------------------------------

void TDrawGrid::SetColCount(int count)
{
  // Existing widths are kept and added columns get the default; a negative count is treated as 0.
  m_colWidths.resize(static_cast<std::size_t>(std::max(0, count)), m_defaultColWidth);
  // With no columns the upper bound is max(0, -1) = 0, so the cursor stays at column 0 even though
  // no column exists.
  m_cursor.col = std::clamp(m_cursor.col, 0, std::max(0, ColCount() - 1));
  // UpdateScrollBars also clamps the scroll position to the new count.
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetRowCount(int count)
{
  m_rowHeights.resize(static_cast<std::size_t>(std::max(0, count)), m_defaultRowHeight);
  m_cursor.row = std::clamp(m_cursor.row, 0, std::max(0, RowCount() - 1));
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetDefaultColWidth(int width)
{
  m_defaultColWidth = std::max(0, width);
  // Overwrites every width, including those set one by one through SetColWidth.
  std::fill(m_colWidths.begin(), m_colWidths.end(), m_defaultColWidth);
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetDefaultRowHeight(int height)
{
  m_defaultRowHeight = std::max(0, height);
  std::fill(m_rowHeights.begin(), m_rowHeights.end(), m_defaultRowHeight);
  UpdateScrollBars();
  viewport()->update();
}

int TDrawGrid::ColWidth(int col) const noexcept
{
  return SizeAt(m_colWidths, col);
}

int TDrawGrid::RowHeight(int row) const noexcept
{
  return SizeAt(m_rowHeights, row);
}

void TDrawGrid::SetColWidth(int col, int width)
{
  if (col < 0 || col >= ColCount())
    return;
  // A negative width is stored as 0; such a column takes no space and is skipped when painting.
  m_colWidths[static_cast<std::size_t>(col)] = std::max(0, width);
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetRowHeight(int row, int height)
{
  if (row < 0 || row >= RowCount())
    return;
  m_rowHeights[static_cast<std::size_t>(row)] = std::max(0, height);
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetBackgroundColor(const QColor& color)
{
  m_background = color;
  QPalette palette = viewport()->palette();
  palette.setColor(viewport()->backgroundRole(), color);
  viewport()->setPalette(palette);
}

// --- Scrolling ----------------------------------------------------------------------------

int TDrawGrid::MaxLeftCol() const noexcept
{
  return MaxFirst(m_colWidths, viewport()->width());
}

int TDrawGrid::MaxTopRow() const noexcept
{
  return MaxFirst(m_rowHeights, viewport()->height());
}

int TDrawGrid::VisibleColCount() const noexcept
{
  return WhollyVisible(m_colWidths, m_leftCol, viewport()->width());
}

int TDrawGrid::VisibleRowCount() const noexcept
{
  return WhollyVisible(m_rowHeights, m_topRow, viewport()->height());
}

void TDrawGrid::SetLeftCol(int col)
{
  // Returning early when the value is unchanged avoids a scroll-bar resync and a repaint.
  const int clamped = std::clamp(col, 0, MaxLeftCol());
  if (clamped == m_leftCol)
    return;
  m_leftCol = clamped;
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::SetTopRow(int row)
{
  const int clamped = std::clamp(row, 0, MaxTopRow());
  if (clamped == m_topRow)
    return;
  m_topRow = clamped;
  UpdateScrollBars();
  viewport()->update();
}

void TDrawGrid::ClampScrollPosition()
{
  // Needed after column, row or viewport sizes shrink the maximum. It does not repaint; its
  // callers do.
  m_leftCol = std::clamp(m_leftCol, 0, MaxLeftCol());
  m_topRow = std::clamp(m_topRow, 0, MaxTopRow());
}

void TDrawGrid::UpdateScrollBars()
{
  // Clamping first ensures that setValue below gets a value inside the new range.
  ClampScrollPosition();
  // The scroll bars count whole columns and rows; their value is the top-left cell.
  m_syncingScrollBars = true;
  // setRange and setValue can reach scrollContentsBy. Without the flag, the horizontal update
  // would read the vertical bar before it is set and overwrite m_topRow with its stale value.
  horizontalScrollBar()->setRange(0, MaxLeftCol());
  // The page step is at least 1, so a page click always moves.
  horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
  horizontalScrollBar()->setValue(m_leftCol);
  verticalScrollBar()->setRange(0, MaxTopRow());
  verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
  verticalScrollBar()->setValue(m_topRow);
  m_syncingScrollBars = false;
}

void TDrawGrid::scrollContentsBy(int /*dx*/, int /*dy*/)
{
  // Reached when the user drags or clicks a bar. The bar values are column and row indices, so the
  // pixel dx and dy are ignored.
  if (m_syncingScrollBars)
    return;
  m_leftCol = horizontalScrollBar()->value();
  m_topRow = verticalScrollBar()->value();
  viewport()->update();
}

void TDrawGrid::resizeEvent(QResizeEvent* event)
{
  QAbstractScrollArea::resizeEvent(event);
  // A new viewport size changes MaxLeftCol, MaxTopRow and the visible counts.
  UpdateScrollBars();
}

// --- Cursor -------------------------------------------------------------------------------

bool TDrawGrid::MoveCursor(int col, int row, TCursorScroll scroll)
{
  // A cell out of range is refused before the selectCell callback is asked.
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
    return false;
  const TGridCoord target{col, row};
  if (target != m_cursor) {
    // selectCell is asked only for a real move; a refusal leaves the cursor and the scroll
    // position unchanged.
    if (m_events.selectCell && !m_events.selectCell(col, row))
      return false;
    // Both the old and the new cell are repainted, so the selected drawing moves.
    InvalidateCell(m_cursor.col, m_cursor.row);
    m_cursor = target;
    InvalidateCell(col, row);
    NotifyAccessibleCursor();
  }
  // Scrolls even when the cursor did not move, so moving to the current cell brings it back into
  // view.
  if (scroll == TCursorScroll::IntoView)
    ScrollCursorIntoView();
  return true;
}

void TDrawGrid::ScrollCursorIntoView()
{
  if (m_cursor.col < m_leftCol)
    SetLeftCol(m_cursor.col);
  // Steps one column at a time because widths differ, stopping once the cursor column is wholly
  // visible or the maximum is reached. With widths of 100, a viewport of 250 and the cursor at 5,
  // left goes from 0 to 4, where 5 < 4 + 2.
  while (m_leftCol < m_cursor.col && m_leftCol < MaxLeftCol() &&
         m_cursor.col >= m_leftCol + VisibleColCount())
    SetLeftCol(m_leftCol + 1);
  if (m_cursor.row < m_topRow)
    SetTopRow(m_cursor.row);
  while (m_topRow < m_cursor.row && m_topRow < MaxTopRow() && m_cursor.row >= m_topRow + VisibleRowCount())
    SetTopRow(m_topRow + 1);
}

bool TDrawGrid::HandleCursorKey(int key, Qt::KeyboardModifiers modifiers)
{
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  int col = m_cursor.col;
  int row = m_cursor.row;
  switch (key) {
  case Qt::Key_Left:
    --col;
    break;
  case Qt::Key_Right:
    ++col;
    break;
  case Qt::Key_Up:
    --row;
    break;
  case Qt::Key_Down:
    ++row;
    break;
  case Qt::Key_PageUp:
    // Page keys clamp themselves so they stop at the edge; an arrow step past the edge is refused
    // by MoveCursor instead.
    row = std::max(0, row - std::max(1, VisibleRowCount()));
    break;
  case Qt::Key_PageDown:
    // With no rows the target is -1, and MoveCursor refuses it.
    row = std::min(RowCount() - 1, row + std::max(1, VisibleRowCount()));
    break;
  case Qt::Key_Home:
    col = 0;
    if (ctrl)
      row = 0;
    break;
  case Qt::Key_End:
    col = ColCount() - 1;
    if (ctrl)
      row = RowCount() - 1;
    break;
  default:
    return false;
  }
  // A move off the grid is dropped, the key still counts as the grid's.
  MoveCursor(col, row);
  return true;
}

// --- Geometry -----------------------------------------------------------------------------

QRect TDrawGrid::CellRect(int col, int row) const
{
  // Cells left of or above the scroll position have no rectangle. Cells beyond the right or bottom
  // edge still get one outside the viewport, which update() simply clips.
  if (col < m_leftCol || col >= ColCount() || row < m_topRow || row >= RowCount())
    return {};
  int x = 0;
  for (int c = m_leftCol; c < col; ++c)
    x += m_colWidths[static_cast<std::size_t>(c)];
  int y = 0;
  for (int r = m_topRow; r < row; ++r)
    y += m_rowHeights[static_cast<std::size_t>(r)];
  return {x, y, ColWidth(col), RowHeight(row)};
}

TGridCoord TDrawGrid::MouseCoord(QPoint pos) const
{
  // Each axis is resolved on its own, so a position beyond the last column gives col -1 even over
  // a valid row.
  return {ItemAt(m_colWidths, m_leftCol, pos.x()), ItemAt(m_rowHeights, m_topRow, pos.y())};
}

void TDrawGrid::InvalidateCell(int col, int row)
{
  const QRect rect = CellRect(col, row);
  // Hidden and zero-size cells give an empty rectangle, so nothing is repainted for them.
  if (!rect.isEmpty())
    viewport()->update(rect);
}

void TDrawGrid::InvalidateGrid()
{
  viewport()->update();
}

// --- Painting -----------------------------------------------------------------------------

void TDrawGrid::paintEvent(QPaintEvent* event)
{
  // Without a draw callback only the auto-filled background shows.
  if (!m_events.drawCell)
    return;
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  const int width = viewport()->width();
  const int height = viewport()->height();
  int y = 0;
  // The loops stop at the viewport edge, so the cost follows the visible cells rather than the
  // grid's size.
  for (int row = m_topRow; row < RowCount() && y < height; ++row) {
    const int h = m_rowHeights[static_cast<std::size_t>(row)];
    int x = 0;
    for (int col = m_leftCol; col < ColCount() && x < width; ++col) {
      const int w = m_colWidths[static_cast<std::size_t>(col)];
      const QRect rect(x, y, w, h);
      // Zero-size cells and cells outside the dirty region are skipped, so an InvalidateCell
      // repaint redraws just that cell.
      if (w > 0 && h > 0 && rect.intersects(dirty)) {
        TGridDrawState state = 0;
        if (m_cursor == TGridCoord{col, row}) {
          state |= gdSelected;
          // gdFocused depends on the focus, which is why the focus handlers repaint the cursor
          // cell.
          if (hasFocus())
            state |= gdFocused;
        }
        // Each cell paints only its own rectangle, whatever order cells are
        // repainted in.
        painter.save();
        painter.setClipRect(rect);
        m_events.drawCell(col, row, rect, state, painter);
        painter.restore();
      }
      x += w;
    }
    y += h;
  }
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
  QAbstractScrollArea::focusInEvent(event);
  // Repainted so that drawCell now sees gdFocused.
  InvalidateCell(m_cursor.col, m_cursor.row);
  // The grid as a whole took the focus; a screen reader wants the cell in it.
  NotifyAccessibleCursor();
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
  QAbstractScrollArea::focusOutEvent(event);
  InvalidateCell(m_cursor.col, m_cursor.row);
}

// --- Assistive technology -----------------------------------------------------------------

TGridCellAccess TDrawGrid::CellAccess(int col, int row) const
{
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
    return {};
  // The provider's answer is used as it stands; without a provider, a cell reports only whether it
  // is selected.
  if (m_accessProvider)
    return m_accessProvider(col, row);
  return TGridCellAccess{.selected = m_cursor == TGridCoord{col, row}};
}

void TDrawGrid::NotifyAccessibleCursor()
{
  // An empty grid has no cursor cell to announce.
  if (!m_cursor.IsValid() || m_cursor.col >= ColCount() || m_cursor.row >= RowCount())
    return;
  // Children are numbered row by row: row 2, column 3 in 5 columns gives 2*5+3 = 13.
  const int child = m_cursor.row * ColCount() + m_cursor.col;
  // A focus event is sent only when the grid has focus, so a screen reader is not pulled to a grid
  // the user is not in.
  if (hasFocus()) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
  }
  NotifyAccessibleSelectionChanged();
}

void TDrawGrid::NotifyAccessibleContentChanged()
{
  QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&reset);
}

void TDrawGrid::NotifyAccessibleSelectionChanged()
{
  QAccessibleEvent selection(this, QAccessible::SelectionWithin);
  QAccessible::updateAccessibility(&selection);
}

// --- Pointer ------------------------------------------------------------------------------

void TDrawGrid::ConfinePointer(const QRect& globalRect)
{
  // Normalised so that left <= right and top <= bottom, which std::clamp below requires.
  m_confinement = globalRect.normalized();
}

QPoint TDrawGrid::ClampToConfinement(QPoint viewportPos)
{
  if (!m_confinement)
    return viewportPos;
  // Compared in screen coordinates because the confinement is stored in them.
  const QPoint global = viewport()->mapToGlobal(viewportPos);
  const QRect& r = *m_confinement;
  const QPoint clamped(std::clamp(global.x(), r.left(), r.right()),
                       std::clamp(global.y(), r.top(), r.bottom()));
  if (clamped == global)
    return viewportPos;
  // Moves the real pointer back, then returns the clamped point in viewport coordinates for the
  // callbacks.
  QCursor::setPos(clamped);
  return viewport()->mapFromGlobal(clamped);
}

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
  // Focus is taken before any callback runs, so the callbacks see a focused grid.
  setFocus(Qt::MouseFocusReason);
  const QPoint pos = event->position().toPoint();
  // Only the left button moves the cursor, and a click beyond the last cell leaves it in place;
  // every button still reaches mouseDown.
  if (event->button() == Qt::LeftButton) {
    const TGridCoord cell = MouseCoord(pos);
    if (cell.IsValid())
      MoveCursor(cell.col, cell.row);
  }
  if (m_events.mouseDown)
    m_events.mouseDown(event->button(), event->modifiers(), pos);
  event->accept();
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
  QPoint pos = event->position().toPoint();
  // The pointer is confined only while a button is held; plain hovering is never clamped.
  if (event->buttons() != Qt::NoButton)
    pos = ClampToConfinement(pos);
  if (m_events.mouseMove)
    m_events.mouseMove(event->buttons(), event->modifiers(), pos);
  event->accept();
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
  const QPoint pos = ClampToConfinement(event->position().toPoint());
  if (m_events.mouseUp)
    m_events.mouseUp(event->button(), event->modifiers(), pos);
  event->accept();
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
  // The press of a double click still counts as a press, as on the first click.
  mousePressEvent(event);
  // Runs after the press handling, so the focus and the cursor have already moved.
  if (m_events.doubleClick)
    m_events.doubleClick(event->button(), event->modifiers(), event->position().toPoint());
}

void TDrawGrid::wheelEvent(QWheelEvent* event)
{
  // Partial deltas from fine-grained wheels add up until a full notch. Three events of 40 give one
  // notch up, and one event of 240 gives two. A negative delta means down.
  m_wheelRemainder += event->angleDelta().y();
  const QPoint pos = event->position().toPoint();
  while (m_wheelRemainder <= -kWheelNotch || m_wheelRemainder >= kWheelNotch) {
    const bool down = m_wheelRemainder < 0;
    m_wheelRemainder += down ? kWheelNotch : -kWheelNotch;
    const auto& handler = down ? m_events.wheelDown : m_events.wheelUp;
    // A missing handler, or one that returns false, scrolls one row; SetTopRow clamps at both
    // ends.
    if (!handler || !handler(event->modifiers(), pos))
      SetTopRow(m_topRow + (down ? 1 : -1));
  }
  event->accept();
}

// --- Keys ---------------------------------------------------------------------------------

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
  // keyDown comes first and can consume the key, so the owner can override the cursor keys.
  if (m_events.keyDown && m_events.keyDown(event->key(), event->modifiers())) {
    event->accept();
    return;
  }
  // Unhandled keys are ignored so they reach the parent widgets.
  if (HandleCursorKey(event->key(), event->modifiers()))
    event->accept();
  else
    event->ignore();
}

void TDrawGrid::keyReleaseEvent(QKeyEvent* event)
{
  if (m_events.keyUp)
    m_events.keyUp(event->key(), event->modifiers());
  // Releases are always ignored, so they also reach the parent after the callback.
  event->ignore();
}

// --- Hints --------------------------------------------------------------------------------

void TDrawGrid::SetHintsEnabled(bool on)
{
  m_hintsEnabled = on;
  // Disabling hints also hides one that is showing.
  if (!on)
    CancelHint();
}

void TDrawGrid::ShowHintAt(QPoint pos)
{
  // A copy, so the callback can rewrite the text without changing the stored hint.
  QString text = m_hintText;
  if (m_events.showHint && !m_events.showHint(pos, text))
    return;
  if (text.isEmpty())
    return;
  // Mapped to the screen; the viewport is the widget the tooltip belongs to.
  QToolTip::showText(viewport()->mapToGlobal(pos), text, viewport());
}

void TDrawGrid::CancelHint()
{
  QToolTip::hideText();
}

bool TDrawGrid::viewportEvent(QEvent* event)
{
  // Tooltip events on the viewport are always consumed, so with hints disabled no tooltip shows at
  // all, not even the widget's own.
  if (event->type() == QEvent::ToolTip) {
    if (m_hintsEnabled)
      ShowHintAt(static_cast<QHelpEvent*>(event)->pos());
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

} // namespace orv
