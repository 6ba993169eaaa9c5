#pragma once

// Where the main window's navigation leads: the year-panel buttons, the month carry
// of the monthly view, the steps of a selection dragged past the edge, and the
// computing mode a navigation asks the engine for. Nothing here touches a widget.

#include "engine/containersettings.h"
#include "engine/eventscontainer_ranges.h"

#include <optional>

namespace orv {

/// The shown period: a year of 1..9999 and, for the monthly view, a month of 1..12.
struct TShownMonth {
  int year = 1;
  int month = 1;
  friend bool operator==(const TShownMonth&, const TShownMonth&) = default;
};

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;

[[nodiscard]] constexpr bool IsShowableYear(int year) noexcept
{
  return year >= kFirstYear && year <= kLastYear;
}

/// The year-panel buttons share one handler and say what they do by their tag: an
/// odd tag moves the year by the tag, an even tag moves the month by half of it.
enum TYearPanelTag : int { ytYearPrev = -1, ytYearNext = 1, ytMonthPrev = -2, ytMonthNext = 2 };

/// The period a year-panel button asks for, before the month carry. The year may
/// leave 1..9999: the caller decides whether that opens Go to year.
[[nodiscard]] TShownMonth StepByTag(TShownMonth shown, int tag) noexcept;

/// In the monthly view month 0 is December of the year before and month 13 or more
/// January of the year after; the yearly view keeps the month as it is.
[[nodiscard]] TShownMonth CarryMonth(int viewMode, TShownMonth target) noexcept;

/// The period `offset` periods (years in the yearly view, months in the monthly
/// view) away from `shown`, as a selection dragged past the edge asks for; nullopt
/// when it lies outside the years 1..9999.
[[nodiscard]] std::optional<TShownMonth> OffsetPeriod(int viewMode, TShownMonth shown, int offset) noexcept;

/// How many periods lie between two shown periods, in the view mode's unit.
[[nodiscard]] int PeriodDistance(int viewMode, TShownMonth from, TShownMonth to) noexcept;

/// What a navigation or refresh asks of the engine: one of its three computing
/// modes, or one of the main window's own two.
enum class TRefreshMode {
  CurrentWay, // Add while the view shows a range selection, otherwise Replace
  None,       // no computation: the lists are refilled from what is kept
  RecomputeAll,
  Replace,
  Add,
};

/// The engine's computing mode for `mode`, or nullopt for no computation.
[[nodiscard]] std::optional<TComputeMode> EngineModeFor(TRefreshMode mode, bool rangeShown) noexcept;

} // namespace orv
