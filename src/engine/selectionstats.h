#pragma once

// The statistics of a selected range of days: each date's counts built once and
// kept (TEventsCountCache), summed over the range and put into the status-bar
// template.

#include "engine/calendarmath.h"
#include "engine/eventscount.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <map>

namespace orv {

class TDates;
class TEventsContainer;
struct TEngineSettings;

/// The counts of one date, and whether they are final: the counts of a date no
/// computed range holds yet (its day type only) are not kept, so that the date is
/// counted again once its events are there.
struct TDateCount {
  TEventsCount count;
  bool final = true;
};

/// The counts of every date counted so far. Dragging a selection over dates
/// already counted costs only the summing.
class TEventsCountCache {
public:
  using TBuild = std::function<TDateCount(TDateTime date)>;

  /// The sum over `first`..`last` (either order, both included); a date not yet in
  /// the cache is counted by `build` and kept when its count is final.
  TEventsCount Sum(TDateTime first, TDateTime last, const TBuild& build);
  void Clear() noexcept { m_counts.clear(); }
  [[nodiscard]] std::size_t Size() const noexcept { return m_counts.size(); }

private:
  std::map<TDateTime, TEventsCount> m_counts;
};

/// The counts of `date` as the calendar shows it: the day type from the weekend
/// days and moves of `engine`, and the occurrences the container holds for it,
/// filtered as the calendar marks them (none, and not final, when no computed range
/// holds it). Not while the container is busy.
[[nodiscard]] TDateCount CountDateShown(const TEventsContainer& events, const TEngineSettings& engine,
                                        TDateTime date);

/// The status text of the range `a`..`b` (either order): summed through `cache`,
/// the dates in the engine's common date format.
[[nodiscard]] QString SelectionStatusText(QStringView tmpl, TDateTime a, TDateTime b,
                                          TEventsCountCache& cache, const TEventsContainer& events,
                                          const TEngineSettings& engine);

/// Makes the container hold every date of `first`..`last` (first <= last): the
/// months from the one of `first` to the one of `last`, added to the kept ranges
/// year by year, each year with its own movable rules (the catalogue's displayed
/// year is set for it, and set back to `restoreYear` at the end). Returns -1 when a
/// computation was cancelled, else 0 or the milliseconds spent.
int ComputeSelectedPeriod(TEventsContainer& events, TDates& dates, TDateTime first, TDateTime last,
                          int restoreYear);

} // namespace orv
