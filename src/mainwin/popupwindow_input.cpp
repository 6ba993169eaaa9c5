// The popup window under the user's hands: moving and sizing it, its keys, the
// wheel and the pointer.

#include "mainwin/popupwindow.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "platform/gui/drawgrid.h"
#include "platform/gui/screens.h"
#include "platform/gui/trayiconposition.h"
#include "platform/gui/windowopacity.h"
#include "settings/settings.h"
#include "views/appicon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

// --- Moving and sizing by the user ------------------------------------------------------------

void TfmPopupWindow::moveEvent(QMoveEvent* event)
{
  // The base handler runs first. After that, only a move of a visible window made outside the
  // code's own placements is checked.
  QWidget::moveEvent(event);
  if (m_placing || !isVisible())
    return;
  // MovePopup gets the old and new rectangles and returns where the window may be; only a
  // different answer moves it, quietly.
  const QRect allowed = MovePopup(PlaceInput(), QRect(event->oldPos(), size()), geometry());
  if (allowed != geometry())
    SetGeometryQuietly(allowed);
}

void TfmPopupWindow::resizeEvent(QResizeEvent* event)
{
  QWidget::resizeEvent(event);
  if (m_placing || !isVisible())
    return;
  const TPopupPlaceInput in = PlaceInput();
  // The new size is fitted to the row limits and to the side PanelSide finds from the work area,
  // desktop and tray corner.
  const QRect sized = SizePopup(in, geometry(), PopupSizeLimits(OneRowClientHeight(), RowsClientHeight()),
                                QSize(0, 0), PanelSide(in.workArea, in.desktop, in.trayCorner));
  if (sized != geometry())
    SetGeometryQuietly(sized);
  // A popup sized beyond the maximum raises the maximum.
  TState& state = m_settings.State();
  // The maxima only grow: sizing to 400 wide under a maximum of 350 makes 400 the new maximum
  // width.
  state.popupWidth = std::max(state.popupWidth, width());
  state.popupHeight = std::max(state.popupHeight, height());
  // Stored at once, so the next placement starts from the size the user chose.
  StoreRect();
}

// --- Keys and pointer ----------------------------------------------------------------------------

void TfmPopupWindow::ScrollRows(int delta)
{
  TDrawGrid& grid = *m_dgrPopupEventsList;
  // Never beyond the last full page; the top row becomes the selected one.
  grid.SetTopRow(std::clamp(grid.TopRow() + delta, 0, grid.MaxTopRow()));
  if (m_list)
    m_list->ShowRow(grid.TopRow(), true, grid.TopRow());
}

void TfmPopupWindow::AttachInput()
{
  TDrawGridEvents& events = m_dgrPopupEventsList->Events();
  // Every key cancels the hint and is consumed. Escape and the right button both hide with the
  // Hover reason, so the popup may fade out.
  events.keyDown = [this](int key, Qt::KeyboardModifiers) {
    m_dgrPopupEventsList->CancelHint();
    switch (key) {
    case Qt::Key_Escape:
      HidePopup(TPopupReason::Hover);
      return true;
    case Qt::Key_Up:
      ScrollRows(-1);
      return true;
    case Qt::Key_Down:
      ScrollRows(1);
      return true;
    case Qt::Key_F1:
      if (m_env.openHelp)
        m_env.openHelp();
      return true;
    default:
      return true; // the grid's own cursor keys would move a selection the popup does not show
    }
  };
  // Each wheel event scrolls one row, as the arrow keys do.
  events.wheelDown = [this](Qt::KeyboardModifiers, QPoint) {
    ScrollRows(1);
    return true;
  };
  events.wheelUp = [this](Qt::KeyboardModifiers, QPoint) {
    ScrollRows(-1);
    return true;
  };
  events.mouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    m_dgrPopupEventsList->CancelHint();
    switch (button) {
    case Qt::LeftButton: {
      const TPopupWindowParameters& popup = m_settings.PopupWindow();
      // A Ctrl + left press starts a drag only when the position mode and docking allow it; the
      // pointer is kept in global coordinates so each move gives a delta.
      if ((modifiers & Qt::ControlModifier) &&
          MayDragPopup(static_cast<TPopupPosition>(popup.position), popup.stickPosition)) {
        m_dragging = true;
        m_dragPos = m_dgrPopupEventsList->viewport()->mapToGlobal(pos);
      }
      break;
    }
    case Qt::RightButton:
      HidePopup(TPopupReason::Hover);
      break;
    case Qt::MiddleButton:
      if (m_list) {
        // The middle button brings today's row into view, if today has one.
        const int row = m_list->RowOfDate(m_settings.Today());
        if (row >= 0)
          m_list->ShowRow(row, true, -1);
      }
      break;
    default:
      break;
    }
  };
  auto previousMove = events.mouseMove; // the list's own: its text hints
  events.mouseMove = [this, previousMove](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                          QPoint pos) {
    // While dragging, each move shifts the window by the pointer delta through DragPopup and
    // stores the rectangle; the list's hint handler is skipped.
    if (m_dragging && (buttons & Qt::LeftButton)) {
      const QPoint global = m_dgrPopupEventsList->viewport()->mapToGlobal(pos);
      const QRect moved = DragPopup(PlaceInput(), geometry(), global - m_dragPos);
      m_dragPos = global;
      SetGeometryQuietly(moved);
      StoreRect();
      return;
    }
    // A move without the left button ends a drag whose release was missed, then reaches the list's
    // own handler.
    m_dragging = false;
    if (previousMove)
      previousMove(buttons, modifiers, pos);
  };
  events.mouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
    if (button == Qt::LeftButton)
      m_dragging = false;
  };
  events.doubleClick = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
    if (button != Qt::LeftButton || !m_list)
      return;
    // The row comes from the pointer position, and its date and text go to restoreMain.
    const int row = m_dgrPopupEventsList->MouseCoord(pos).row;
    if (m_env.restoreMain)
      m_env.restoreMain(m_list->RowDate(row), m_list->RowText(row));
  };
}

} // namespace orv
