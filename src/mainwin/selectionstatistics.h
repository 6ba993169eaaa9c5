#pragma once

// TSelectionStatistics: the status bar's summary of the days selected in the
// calendar. It keeps each date's counts for the life of the window (so dragging a
// selection only counts the days newly covered) and shows the text in its panel.

#include "engine/calendarmath.h"
#include "engine/selectionstats.h"

#include <functional>

class QStatusBar;

namespace orv {

class TCalendarGrid;
class TDates;
class TEventsContainer;
class TLanguage;
class TSettings;
class TStatusPanel;

struct TSelectionStatisticsParts {
  TSettings& settings;
  TLanguage& language;
  TEventsContainer& events;
  TDates& dates;
  std::function<TCalendarGrid*()> calendar; // null while the view mode switches
};

class TSelectionStatistics {
public:
  /// Creates the status panel inside `bar`.
  TSelectionStatistics(QStatusBar& bar, TSelectionStatisticsParts parts);

  /// The calendar's selection changed: the text is cleared at once and, unless the
  /// selection was cleared, made for `a`..`b` (either order).
  void OnRangeChanged(TDateTime a, TDateTime b, bool cleared);
  /// Counts everything again (the events, the template or the bar's visibility
  /// changed) for the calendar's current selection. A selection reaching further
  /// than the next year (yearly view) or month (monthly view) has its whole period
  /// computed first; when that is cancelled the previous text stays.
  void Recompute();

  [[nodiscard]] TStatusPanel& Panel() const noexcept { return *m_panel; }

private:
  [[nodiscard]] bool Shown() const;
  void Show(TDateTime a, TDateTime b);

  TSelectionStatisticsParts m_parts;
  TStatusPanel* m_panel; // owned by the status bar
  TEventsCountCache m_cache;
};

} // namespace orv
