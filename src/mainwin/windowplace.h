#pragma once

// The main window's place on the screen, kept in the settings per view mode: taken
// from the window when it closes or the view mode switches, and given back to it
// through PlaceWindow when it opens.

#include "settings/settingsgroups.h"

class QRect;
class QWidget;

namespace orv {

class TDrawGrid;

/// Keeps the window's normal rectangle, its maximised state and the calendar's
/// scroll position in `place`.
void StoreWindowPlace(const QWidget& window, const TDrawGrid& calendar, TWindowPlace& place);

/// Gives the window, not yet shown, its kept rectangle and maximised state.
void RestoreWindowPlace(QWidget& window, const TWindowPlace& place, const QRect& workArea);

/// At the first showing: the window as it stands now (placed from the kept place,
/// or resized since) under the start position, maximised, centred or left where it is.
void ApplyStartPosition(QWidget& window, const TWindowPlace& place, const QRect& workArea,
                        TStartPosition start);

} // namespace orv
