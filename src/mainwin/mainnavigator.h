#pragma once

// TMainNavigator: moving the main window's view between years and months. It asks
// Go to year for a year out of range, computes the periods a dragged selection
// comes to span, reads the movable rules again for a new year and keeps a
// selection scrolling while it is held past the calendar's edge.

#include "views/model/navigation.h"

#include <functional>
#include <optional>

class QObject;
class QTimer;

namespace orv {

class TCalendarGrid;
class TComputeGate;
class TDates;
class TEventsContainer;
class TSettings;
class TYearPanelWidget;
class TfmGoToYear;

/// What TfmMain::RecomputeViews computes and refills.
struct TRecompute {
  bool updatePopup = false;
  TRefreshMode mode = TRefreshMode::None;
  bool hidePanels = false;   // the panels are hidden while the views refill
  bool keepPosition = false; // the dates list keeps its scroll position
};

/// The parts of the main window the navigation works with. The engine and the view
/// are asked for at each use: the view is replaced when the view mode switches.
struct TNavigatorParts {
  QObject* owner = nullptr; // owns the scroll timer
  TComputeGate* gate = nullptr;
  TfmGoToYear* goToYear = nullptr;
  TYearPanelWidget* yearPanel = nullptr;
  std::function<TSettings&()> settings;
  std::function<TEventsContainer&()> events;
  std::function<TDates&()> dates;
  std::function<TCalendarGrid*()> calendar; // null while the view mode switches
  std::function<void(TRecompute)> recompute;
};

class TMainNavigator {
public:
  explicit TMainNavigator(TNavigatorParts parts);

  /// Moves the view to another year or month; a year outside 1..9999 opens Go to
  /// year. Returns the engine's answer of an Add computation, otherwise 0.
  int GoToYearMonth(int year, int month, TRefreshMode mode);
  /// A year-panel button: -1/+1 a year, -2/+2 a month.
  void NavigateByTag(int tag);
  void GoToCurrent();
  /// The view's request to move by `delta` periods while a selection is dragged past
  /// its edge; `repeat` keeps it moving until a delta of 0 arrives.
  int OnViewNavigate(int delta, bool repeat);
  void StopScrolling();
  /// The engine takes the settings that decide which periods it computes.
  void UpdateContainerSettings();

private:
  std::optional<int> GoTo(int year, int month, TRefreshMode mode);
  void OnScrollRepeat();

  TNavigatorParts m_parts;
  QTimer* m_scrollTimer = nullptr;
  int m_scrollOffset = 0;
};

} // namespace orv
