#pragma once

// Where the main window goes on the screen: from the saved place, the work area of
// the screen, the start position and the window frame to the window's rectangle.
// A pure function, so that every case is tested without a display.

#include "settings/settingsgroups.h"

#include <QMargins>
#include <QRect>

namespace orv {

/// The client size a window without a saved place opens with.
inline constexpr QSize kDefaultWindowSize{1000, 700};

struct TPlacementInput {
  TBounds bounds;         // the client rectangle kept; empty: none was kept
  bool maximized = false; // the window was maximised when it was kept
  QRect workArea;         // the screen's room without panels and docks
  TStartPosition start = TStartPosition::Saved;
  QMargins frame; // the window manager's frame around the client area
};

struct TPlacement {
  QRect geometry; // the client rectangle when not maximised
  bool maximized = false;
  friend bool operator==(const TPlacement&, const TPlacement&) = default;
};

/// The window's client rectangle and state. The kept rectangle is used as it is
/// while its frame shows on the work area; one larger than the work area shrinks
/// to fit inside it, and one wholly off it (a monitor that is gone) is moved
/// inside it. "Centred" centres the frame in the work area; "Maximised" and a kept
/// maximised window under "Saved" open maximised over the same normal rectangle.
[[nodiscard]] TPlacement PlaceWindow(const TPlacementInput& input) noexcept;

} // namespace orv
