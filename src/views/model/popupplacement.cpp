#include "views/model/popupplacement.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr int kTrayIconSquare = 24; // pixels of the hover square, from the icon's corner
// The tallest client a QWidget accepts; the width is never limited from above.
constexpr int kNoLimit = 16777215;

bool Docked(const std::bitset<4>& edges, int edge) noexcept
{
  return edges.test(static_cast<std::size_t>(edge));
}

/// Each docked edge of `rect` put on the work area's edge, the size kept.
QRect PinDockedEdges(QRect rect, const std::bitset<4>& docked, const QRect& area) noexcept
{
  if (Docked(docked, 0))
    rect.moveLeft(area.left());
  if (Docked(docked, 1))
    rect.moveRight(area.right());
  if (Docked(docked, 2))
    rect.moveTop(area.top());
  if (Docked(docked, 3))
    rect.moveBottom(area.bottom());
  return rect;
}

QRect CentredOn(QRect rect, const QRect& area) noexcept
{
  rect.moveTopLeft(QPoint(area.left() + (area.width() - rect.width()) / 2,
                          area.top() + (area.height() - rect.height()) / 2));
  return rect;
}

/// The modes that do not follow the tray icon: docked edges pinned, centred, or
/// where the user left it; always inside the work area.
QRect PlacedByMode(QRect rect, const TPopupPlaceInput& in) noexcept
{
  if (in.mode == TPopupPosition::Docked)
    rect = PinDockedEdges(rect, in.docked, in.workArea);
  else if (in.mode == TPopupPosition::Centred)
    rect = CentredOn(rect, in.desktop);
  return KeepInside(rect, in.workArea);
}

} // namespace

QRect KeepInside(QRect rect, const QRect& area) noexcept
{
  if (rect.right() > area.right())
    rect.moveRight(area.right());
  if (rect.left() < area.left())
    rect.moveLeft(area.left());
  if (rect.bottom() > area.bottom())
    rect.moveBottom(area.bottom());
  if (rect.top() < area.top())
    rect.moveTop(area.top());
  return rect;
}

QRect PlacePopup(const TPopupPlaceInput& in) noexcept
{
  int height = std::min(in.storedHeight, in.maximum.height());
  height = std::max(std::min(height, in.rowsHeight), in.oneRowHeight);
  const int width = std::min(in.stored.width(), in.maximum.width());
  QRect rect(in.stored.topLeft(), QSize(width, height));
  const QRect& area = in.workArea;
  switch (in.mode) {
  case TPopupPosition::NearTray:
    if (!in.trayIconKnown)
      break;
    // Lifted above a bottom panel, kept left of a right one.
    rect.moveTopLeft(in.trayCorner);
    rect.moveLeft(std::min(rect.left(), area.right() + 1 - width));
    rect.moveTop(std::min(std::max(rect.top(), area.top()), area.bottom() + 1 - height));
    // A panel that reserves no room leaves its icon inside the work area, and the
    // popup would cover it: it goes above the icon (below one in the upper half).
    if (rect.intersects(QRect(in.trayCorner, QSize(kTrayIconSquare, kTrayIconSquare)))) {
      if (in.trayCorner.y() >= in.desktop.center().y())
        rect.moveBottom(in.trayCorner.y() - 1);
      else
        rect.moveTop(in.trayCorner.y() + kTrayIconSquare);
    }
    break;
  case TPopupPosition::Docked:
  case TPopupPosition::Centred:
  case TPopupPosition::UserDefined:
    return PlacedByMode(rect, in);
  }
  return KeepInside(rect, area);
}

bool MayDragPopup(TPopupPosition mode, const std::bitset<4>& docked) noexcept
{
  return mode == TPopupPosition::UserDefined || (mode == TPopupPosition::Docked && docked.count() != 2);
}

QRect DragPopup(const TPopupPlaceInput& in, const QRect& current, QPoint delta) noexcept
{
  if (!MayDragPopup(in.mode, in.docked))
    return current;
  TPopupPlaceInput moved = in;
  moved.stored = KeepInside(current.translated(delta), in.workArea);
  moved.storedHeight = moved.stored.height();
  return PlacePopup(moved);
}

QRect MovePopup(const TPopupPlaceInput& in, const QRect& current, const QRect& proposed) noexcept
{
  switch (in.mode) {
  case TPopupPosition::NearTray:
  case TPopupPosition::Centred:
    return current;
  case TPopupPosition::Docked:
    return KeepInside(PinDockedEdges(QRect(proposed.topLeft(), current.size()), in.docked, in.workArea),
                      in.workArea);
  case TPopupPosition::UserDefined:
    break;
  }
  return KeepInside(proposed, in.workArea);
}

TPopupSizeLimits PopupSizeLimits(int oneRowClientHeight, int rowsClientHeight) noexcept
{
  const int low = std::max(1, oneRowClientHeight);
  return {QSize(kPopupMinClientWidth, low), QSize(kNoLimit, std::max(low, rowsClientHeight + 1))};
}

QRect SizePopup(const TPopupPlaceInput& in, const QRect& proposed, const TPopupSizeLimits& limits,
                QSize frame, TPanelSide panel) noexcept
{
  const QSize client = (proposed.size() - frame).expandedTo(limits.minimum).boundedTo(limits.maximum);
  QRect rect(proposed.topLeft(), client + frame);
  const QRect& area = in.workArea;
  switch (in.mode) {
  case TPopupPosition::NearTray:
    switch (panel) {
    case TPanelSide::Bottom:
    case TPanelSide::Top:
      if (panel == TPanelSide::Bottom)
        rect.moveBottom(area.bottom());
      else
        rect.moveTop(area.top());
      if (in.trayCorner.x() + rect.width() <= area.right() + 1)
        rect.moveLeft(in.trayCorner.x());
      else
        rect.moveRight(area.right());
      break;
    case TPanelSide::Left:
    case TPanelSide::Right:
      if (panel == TPanelSide::Left)
        rect.moveLeft(area.left());
      else
        rect.moveRight(area.right());
      if (in.trayCorner.y() + rect.height() <= area.bottom() + 1)
        rect.moveTop(in.trayCorner.y());
      else
        rect.moveBottom(area.bottom());
      break;
    }
    break;
  case TPopupPosition::Docked:
  case TPopupPosition::Centred:
  case TPopupPosition::UserDefined:
    return PlacedByMode(rect, in);
  }
  return KeepInside(rect, area);
}

TPanelSide PanelSide(const QRect& workArea, const QRect& desktop, QPoint trayCorner) noexcept
{
  if (workArea.bottom() < desktop.bottom())
    return TPanelSide::Bottom;
  if (workArea.top() > desktop.top())
    return TPanelSide::Top;
  if (workArea.left() > desktop.left())
    return TPanelSide::Left;
  if (workArea.right() < desktop.right())
    return TPanelSide::Right;
  return trayCorner.y() >= desktop.center().y() ? TPanelSide::Bottom : TPanelSide::Top;
}

std::vector<int> FadeInValues(int target)
{
  target = std::clamp(target, 0, 255);
  std::vector<int> values;
  values.reserve(kFadeSteps);
  const double step = target / static_cast<double>(kFadeSteps);
  for (int i = 1; i < kFadeSteps; ++i)
    values.push_back(std::min(target, static_cast<int>(std::floor(step * i))));
  values.push_back(target); // no rounding may leave the last step short
  return values;
}

bool OverTrayIcon(QPoint pointer, QPoint iconCorner) noexcept
{
  return pointer.x() >= iconCorner.x() && pointer.x() <= iconCorner.x() + kTrayIconSquare &&
         pointer.y() >= iconCorner.y() && pointer.y() <= iconCorner.y() + kTrayIconSquare;
}

} // namespace orv
