#pragma once

// TMainLayout: the sizes inside the main window. It keeps the year panel and the
// dates list within the window's room, sets the window's smallest size from the
// panels shown, moves the dates list's splitter and fits the calendar cells to the
// room they really get.

#include <functional>
#include <utility>

class QMainWindow;
class QStatusBar;
class QWidget;

namespace orv {

class TCalendarGrid;
class TDrawGrid;
class TEventsGrid;
class TSettings;
class TSplitterBar;
class TYearPanelWidget;

struct TMainLayoutParts {
  QMainWindow* window = nullptr;
  QWidget* pnMain = nullptr;
  TYearPanelWidget* yearPanel = nullptr;
  TDrawGrid* calendarGrid = nullptr;
  QWidget* pnLoadingEvents = nullptr;
  TSplitterBar* pnSplitEvents = nullptr;
  TDrawGrid* eventsList = nullptr;
  QStatusBar* statusBar = nullptr;
  // Made after the controls, read at each use.
  std::function<TSettings&()> settings;
  std::function<TCalendarGrid*()> calendar;
  std::function<TEventsGrid*()> datesList;
  std::function<bool()> shown; // the window has had its first show
};

class TMainLayout {
public:
  explicit TMainLayout(TMainLayoutParts parts);

  /// Off while the view mode switches: the views are rebuilt, nothing to fit yet.
  void SetEnabled(bool enabled) noexcept { m_enabled = enabled; }
  [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }

  void ApplyYearPanelHeight();
  void ApplyDatesListLayout();
  /// Fits the calendar cells to the calendar's room (forced: even without autofit).
  void FitCalendarCells(bool forced = false);
  /// Settles every size after a panel, a splitter or the window changed.
  void AfterLayoutChange();
  /// The window was resized (not again while the sizes settle).
  void OnResize();

private:
  void ApplySizeLimits();
  [[nodiscard]] std::pair<int, int> DatesListSplitterBand() const;
  void OnDatesListSplitterMoved(int dy);

  TMainLayoutParts m_parts;
  bool m_enabled = true;
  bool m_inResize = false;
};

} // namespace orv
