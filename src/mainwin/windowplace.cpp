#include "mainwin/windowplace.h"

#include "platform/gui/drawgrid.h"
#include "views/model/windowplacement.h"

#include <QWidget>

namespace orv {
namespace {

/// The window manager's frame around the client area; none before the first show.
QMargins FrameMargins(const QWidget& window)
{
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

TBounds BoundsOf(const QRect& r)
{
  return TBounds{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

} // namespace

void StoreWindowPlace(const QWidget& window, const TDrawGrid& calendar, TWindowPlace& place)
{
  place.leftCol = calendar.LeftCol();
  place.topRow = calendar.TopRow();
  place.maximized = window.isMaximized();
  const QRect normal =
      window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
  if (normal.isValid())
    place.bounds = BoundsOf(normal);
}

void RestoreWindowPlace(QWidget& window, const TWindowPlace& place, const QRect& workArea)
{
  // The start position follows at the first showing.
  const TPlacement placement = PlaceWindow({.bounds = place.bounds,
                                            .maximized = place.maximized,
                                            .workArea = workArea,
                                            .start = TStartPosition::Saved,
                                            .frame = FrameMargins(window)});
  window.setGeometry(placement.geometry);
  if (placement.maximized)
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void ApplyStartPosition(QWidget& window, const TWindowPlace& place, const QRect& workArea,
                        TStartPosition start)
{
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  const QMargins margins = FrameMargins(window);
  const TPlacement placement = PlaceWindow({.bounds = BoundsOf(normal),
                                            .maximized = place.maximized,
                                            .workArea = workArea,
                                            .start = start,
                                            .frame = margins});
  if (placement.maximized) {
    window.showMaximized();
    return;
  }
  if (window.isMaximized())
    window.showNormal();
  if (placement.geometry.size() != window.geometry().size())
    window.resize(placement.geometry.size());
  // move() places the frame.
  if (placement.geometry.topLeft() != window.geometry().topLeft())
    window.move(placement.geometry.topLeft() - QPoint(margins.left(), margins.top()));
}

} // namespace orv
