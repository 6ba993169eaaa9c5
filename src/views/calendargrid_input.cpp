// The calendar's range selection and its mouse, wheel and key handling.

#include "engine/eventscontainer.h"
#include "settings/settings.h"
#include "views/calendargrid.h"
#include "views/calendargrid_hint.h"

#include <QMenu>

#include <algorithm>

namespace orv {
namespace {

std::optional<TRangeKey> RangeKeyOf(int key) noexcept
{
  switch (key) {
  case Qt::Key_Left:
    return TRangeKey::Left;
  case Qt::Key_Right:
    return TRangeKey::Right;
  case Qt::Key_Up:
    return TRangeKey::Up;
  case Qt::Key_Down:
    return TRangeKey::Down;
  case Qt::Key_PageUp:
    return TRangeKey::PageUp;
  case Qt::Key_PageDown:
    return TRangeKey::PageDown;
  case Qt::Key_Home:
    return TRangeKey::Home;
  case Qt::Key_End:
    return TRangeKey::End;
  case Qt::Key_A:
    return TRangeKey::A;
  default:
    return std::nullopt;
  }
}

} // namespace

void TCalendarGrid::AttachEvents()
{
  TDrawGridEvents& e = DrawGrid().Events();
  e.selectCell = [this](int col, int row) { return OnSelectCell(col, row); };
  e.mouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    OnMouseDown(button, pos);
  };
  e.mouseMove = [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPoint pos) {
    OnMouseMove(buttons, pos);
  };
  e.mouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) { OnMouseUp(button, pos); };
  e.doubleClick = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    if (button != Qt::LeftButton || !m_callbacks.dayDoubleClick)
      return;
    const TGridCoord cell = DrawGrid().MouseCoord(pos);
    if (const auto date = StrictDateAt(cell.col, cell.row)) {
      CancelHint(); // the editor opens over the cell; a hint would stay behind it
      m_callbacks.dayDoubleClick(*date, modifiers);
    }
  };
  e.keyDown = [this](int key, Qt::KeyboardModifiers modifiers) { return OnKeyDown(key, modifiers); };
  e.keyUp = [this](int key, Qt::KeyboardModifiers) { OnKeyUp(key); };
  e.wheelDown = [this](Qt::KeyboardModifiers, QPoint) { return OnWheel(true); };
  e.wheelUp = [this](Qt::KeyboardModifiers, QPoint) { return OnWheel(false); };
  e.showHint = [this](QPoint pos, QString& text) { return m_hint->Show(pos, text); };
  m_hint->Attach(true);
}

void TCalendarGrid::DetachEvents()
{
  // Painting stays with TGrid; the grid outlives the view when the view mode changes.
  TDrawGridEvents& e = DrawGrid().Events();
  e.selectCell = nullptr;
  e.mouseDown = nullptr;
  e.mouseMove = nullptr;
  e.mouseUp = nullptr;
  e.doubleClick = nullptr;
  e.keyDown = nullptr;
  e.keyUp = nullptr;
  e.wheelDown = nullptr;
  e.wheelUp = nullptr;
  e.showHint = nullptr;
  m_hint->Attach(false);
}

void TCalendarGrid::SetInputEnabled(bool on)
{
  DetachEvents();
  if (on)
    AttachEvents();
  else
    DrawGrid().Events().selectCell = [](int, int) { return false; };
}

int TCalendarGrid::Navigate(int delta, bool repeat)
{
  return m_callbacks.navigate ? m_callbacks.navigate(delta, repeat) : -1;
}

// --- Range -----------------------------------------------------------------------------

void TCalendarGrid::InvalidateDates(TDateTime a, TDateTime b)
{
  const TCalendarMap map = Map();
  const TDateTime from = std::max(std::min(a, b), map.FirstDate());
  const TDateTime to = std::min(std::max(a, b), map.LastDate());
  for (TDateTime d = from; d <= to; d += 1)
    if (const auto pos = map.PositionOfDate(d))
      DrawGrid().InvalidateCell(pos->col, pos->row);
}

void TCalendarGrid::ClearRange()
{
  const bool wasShown = m_rangeShown;
  m_rangeShown = false;
  if (m_callbacks.rangeChanged)
    m_callbacks.rangeChanged(0, 0, true);
  if (wasShown) {
    InvalidateDates(m_rangeStart, m_rangeEnd);
    DrawGrid().NotifyAccessibleSelectionChanged();
  }
}

void TCalendarGrid::SetRangeEnd(TDateTime date, bool newStart)
{
  if (newStart) {
    ClearRange();
    m_rangeStart = date;
  }
  m_rangeShown = true;
  m_rangeEnd = date;
  if (m_rangeStart == m_prevStart && m_rangeEnd == m_prevEnd && m_rangeStart != m_rangeEnd)
    return;
  if (m_callbacks.rangeChanged)
    m_callbacks.rangeChanged(m_rangeStart, m_rangeEnd, false);
  InvalidateDates(m_rangeEnd, m_prevEnd);
  if (newStart)
    InvalidateDates(m_rangeStart, m_rangeStart);
  m_prevStart = m_rangeStart;
  m_prevEnd = m_rangeEnd;
  DrawGrid().NotifyAccessibleSelectionChanged();
}

void TCalendarGrid::ApplyRangeAfterNavigate(bool repeat)
{
  if (!m_rangeShown)
    return;
  if (!repeat) {
    SetRangeEnd(m_rangeEnd, false);
    return;
  }
  const TDateTime date = DateAt(m_cursorCol, m_cursorRow);
  if (date != m_rangeEnd)
    SetRangeEnd(date, false);
}

// --- Cursor and mouse ----------------------------------------------------------------------

bool TCalendarGrid::OnSelectCell(int col, int row)
{
  if (m_layout.InArea(col, row)) {
    m_cursorCol = col;
    m_cursorRow = row;
    return true;
  }
  // A step into the left or top margin scrolls that margin into view instead.
  TDrawGrid& grid = DrawGrid();
  if (col < m_layout.FirstColumn())
    grid.SetLeftCol(grid.LeftCol() - 1);
  if (row < m_layout.FirstRow())
    grid.SetTopRow(grid.TopRow() - 1);
  return false;
}

void TCalendarGrid::OnMouseDown(Qt::MouseButton button, QPoint pos)
{
  TDrawGrid& grid = DrawGrid();
  const TGridCoord cell = grid.MouseCoord(pos);
  if (button == Qt::LeftButton) {
    ClearRange();
    m_mouseDownOnDate = false;
    if (cell.IsValid()) {
      m_rangeStart = DateAt(cell.col, cell.row);
      m_mouseDownOnDate = true;
    }
    m_lastMouse = cell;
    m_hint->LeftPress(pos);
    if (m_weekendPicker && m_callbacks.pickerClick)
      m_callbacks.pickerClick(cell.IsValid() ? StrictDateAt(cell.col, cell.row) : std::nullopt);
  } else if (button == Qt::RightButton && cell.IsValid()) {
    const auto day = StrictDateAt(cell.col, cell.row);
    if (!m_rangeShown || !day || !InRange(*day, m_rangeStart, m_rangeEnd)) {
      if (day)
        ClearRange();
      grid.InvalidateCell(cell.col, cell.row);
    }
    grid.MoveCursor(cell.col, cell.row);
  }
}

void TCalendarGrid::ScrollAtEdge(QPoint pos)
{
  TDrawGrid& grid = DrawGrid();
  const QWidget* area = grid.viewport();
  const int leftCol = grid.LeftCol();
  const int topRow = grid.TopRow();
  // The pointer is confined to the viewport, so an edge is where it is held
  // against; SetLeftCol and SetTopRow stop at the first and last positions.
  if (pos.x() <= 0)
    grid.SetLeftCol(leftCol - 1);
  else if (pos.x() >= area->width() - 1)
    grid.SetLeftCol(leftCol + 1);
  if (pos.y() <= 0)
    grid.SetTopRow(topRow - 1);
  else if (pos.y() >= area->height() - 1)
    grid.SetTopRow(topRow + 1);
}

void TCalendarGrid::OnMouseMove(Qt::MouseButtons buttons, QPoint pos)
{
  TDrawGrid& grid = DrawGrid();
  // A drag held against an edge scrolls one column or row per move, whether or
  // not the pointer reached another cell; the cell under it is the new one.
  if (m_dragging && (buttons & Qt::LeftButton))
    ScrollAtEdge(pos);
  const TGridCoord cell = grid.MouseCoord(pos);
  if (!cell.IsValid()) {
    m_hint->Hide();
    return;
  }
  bool followed = false;
  if (Settings().CalendarGrid().cursorFollowMouse && !m_dragging) {
    followed = grid.MoveCursor(cell.col, cell.row);
    if (!m_weekendPicker)
      grid.setFocus(Qt::MouseFocusReason);
  }
  if (cell == m_lastMoveCell)
    return;
  const TGridCoord previous = m_lastMoveCell;
  m_lastMoveCell = cell;
  m_cursorCol = cell.col;
  m_cursorRow = cell.row;

  if (buttons & Qt::LeftButton) {
    if (!m_dragging && m_selectionAllowed && m_mouseDownOnDate && !m_weekendPicker) {
      m_dragging = true;
      SetRangeEnd(m_rangeStart, true);
      const QWidget* area = grid.viewport();
      grid.ConfinePointer(QRect(area->mapToGlobal(QPoint(0, 0)), area->size()));
    }
    if (m_dragging) {
      // The cursor goes with the moving end, so keys after the drag go on from there.
      if (m_layout.InArea(cell.col, cell.row))
        grid.MoveCursor(cell.col, cell.row, TCursorScroll::Keep);
      const auto inAreaColumn = [this](int col) {
        return col >= m_layout.FirstColumn() && col <= m_layout.LastColumn();
      };
      if (!inAreaColumn(cell.col) && previous.IsValid() && inAreaColumn(previous.col) &&
          !m_outsideExcursion) {
        // Leaving the months sideways keeps the owner moving the period until the
        // pointer comes back.
        m_outsideExcursion = true;
        Navigate(cell.col < m_layout.FirstColumn() ? -1 : 1, true);
      } else if (inAreaColumn(cell.col) && m_outsideExcursion) {
        m_outsideExcursion = false;
        Navigate(0, true);
      }
      const TDateTime date = DateAt(cell.col, cell.row);
      if (date != m_rangeEnd)
        SetRangeEnd(date, false);
    }
  } else if (followed && m_rangeShown && m_rangeStart == m_rangeEnd) {
    // A click's one-day selection follows the cursor away; a real range stays.
    ClearRange();
  }
  // The next rest (or, with "When clicking cells", the next press) prepares the
  // hint of this cell afresh.
  m_hint->EnterCell();
}

void TCalendarGrid::OnMouseUp(Qt::MouseButton button, QPoint pos)
{
  if (button != Qt::LeftButton)
    return;
  TDrawGrid& grid = DrawGrid();
  if (m_dragging) {
    m_dragging = false;
    if (m_outsideExcursion) {
      m_outsideExcursion = false;
      Navigate(0, true);
    }
    grid.ReleasePointer();
  }
  const TGridCoord cell = grid.MouseCoord(pos);
  if (m_selectionAllowed && m_mouseDownOnDate && cell.IsValid())
    if (const auto day = StrictDateAt(cell.col, cell.row))
      SetRangeEnd(*day, false);
  m_mouseDownOnDate = false;
}

bool TCalendarGrid::OnWheel(bool down)
{
  TDrawGrid& grid = DrawGrid();
  if (down && grid.TopRow() < grid.MaxTopRow())
    grid.SetTopRow(grid.TopRow() + 1);
  else if (!down && grid.TopRow() > 0)
    grid.SetTopRow(grid.TopRow() - 1);
  return true;
}

// --- Keys --------------------------------------------------------------------------------------

bool TCalendarGrid::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
  if (key == Qt::Key_Menu) {
    OpenPopupMenuAtCursor();
    return PopupMenu() != nullptr;
  }
  const auto rangeKey = RangeKeyOf(key);
  if (!rangeKey)
    return false;
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  const TRangeKeyRoute route = RouteRangeKey(*rangeKey, shift, ctrl);
  if (route.clearRange && m_rangeShown)
    ClearRange();
  if (!route.rangeStep || !m_selectionAllowed || Events().IsBusy())
    return false;

  TDrawGrid& grid = DrawGrid();
  if (*rangeKey != TRangeKey::A) {
    m_keyboardSelecting = m_keyboardSelecting || shift;
    if (!m_rangeShown)
      SetRangeEnd(DateAt(grid.Col(), grid.Row()), true);
  }
  const TRangeKeyStep step =
      RangeKeyStep(ShownPeriod(), m_layout.VerticalWeeks(), *rangeKey, ctrl, m_rangeEnd);
  if (step.restart)
    SetRangeEnd(*step.restart, true);
  if (step.navigate != 0) {
    // The end lies in another period: the owner moves the view there and sets the
    // end again, which announces it.
    m_rangeEnd = step.end;
    m_rangeShown = true;
    if (Navigate(step.navigate, false) != -1)
      grid.InvalidateGrid();
  } else {
    SetRangeEnd(step.end, false);
  }
  if (const auto pos = PositionOfDate(m_rangeEnd))
    grid.MoveCursor(pos->col, pos->row);
  return true;
}

void TCalendarGrid::OnKeyUp(int key)
{
  if (key == Qt::Key_Shift)
    m_keyboardSelecting = false;
}

void TCalendarGrid::OpenPopupMenuAtCursor()
{
  QMenu* menu = PopupMenu();
  if (!menu)
    return;
  TDrawGrid& grid = DrawGrid();
  const QRect cell = grid.CellRect(grid.Col(), grid.Row());
  const QPoint centre = cell.topLeft() + QPoint(grid.DefaultColWidth() / 2, grid.DefaultRowHeight() / 2);
  menu->popup(grid.viewport()->mapToGlobal(centre));
}

} // namespace orv
