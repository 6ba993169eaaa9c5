#include "views/model/windowplacement.h"

#include <algorithm>

namespace orv {
namespace {

/// Moves `frame` by whole pixels so that it lies inside `area` wherever it fits.
QRect PulledInside(QRect frame, const QRect& area) noexcept
{
  const int left =
      std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int top =
      std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  frame.moveTo(left, top);
  return frame;
}

} // namespace

TPlacement PlaceWindow(const TPlacementInput& input) noexcept
{
  const QRect& area = input.workArea;
  const QMargins& m = input.frame;
  const bool kept = input.bounds.Width() > 0 && input.bounds.Height() > 0;
  QRect client = kept
                     ? QRect(input.bounds.left, input.bounds.top, input.bounds.Width(), input.bounds.Height())
                     : QRect(QPoint(area.left(), area.top()), kDefaultWindowSize);
  TPlacement placement;
  placement.maximized =
      input.start == TStartPosition::Maximised || (input.start == TStartPosition::Saved && input.maximized);
  if (area.isEmpty()) {
    placement.geometry = client;
    return placement;
  }
  // The frame may not be larger than the work area: the client area gives way.
  const int roomWidth = std::max(area.width() - m.left() - m.right(), 1);
  const int roomHeight = std::max(area.height() - m.top() - m.bottom(), 1);
  const bool shrunk = client.width() > roomWidth || client.height() > roomHeight;
  client.setSize(QSize(std::min(client.width(), roomWidth), std::min(client.height(), roomHeight)));
  QRect frame = client.marginsAdded(m);
  if (input.start == TStartPosition::Centred || !kept) {
    // Halves rounded toward zero, as the settings centre the monthly window.
    frame.moveTo(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
  } else if (shrunk || !frame.intersects(area)) {
    // A window partly off the work area stays where the user put it.
    frame = PulledInside(frame, area);
  }
  placement.geometry = frame.marginsRemoved(m);
  return placement;
}

} // namespace orv
