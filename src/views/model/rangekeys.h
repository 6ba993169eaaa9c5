#pragma once

// The keyboard's part of range selection without pixels: which keys extend the
// range, how far a key moves the range end and how far the view then has to move.

#include "engine/calendarmath.h"

#include <optional>

namespace orv {

enum class TRangeKey { Left, Right, Up, Down, PageUp, PageDown, Home, End, A };

/// The period a calendar view shows: a year, or (monthly) one month of it.
struct TShownPeriod {
  bool monthly = false;
  int year = 1;  // 1..9999
  int month = 1; // 1..12, used by the monthly view

  [[nodiscard]] TDateTime FirstDate() const noexcept;
  [[nodiscard]] TDateTime LastDate() const noexcept;
  [[nodiscard]] bool Contains(TDateTime date) const noexcept;
};

/// How a key press is routed.
struct TRangeKeyRoute {
  bool clearRange = false; // clear a shown range first (plain arrows and A)
  bool rangeStep = false;  // RangeKeyStep handles the key; else the grid moves its cursor
};
[[nodiscard]] TRangeKeyRoute RouteRangeKey(TRangeKey key, bool shift, bool ctrl) noexcept;

struct TRangeKeyStep {
  std::optional<TDateTime> restart; // the range restarts here (A: the first shown date)
  TDateTime end = 0;                // the new range end, inside years 1..9999
  /// Years (yearly view) or months (monthly view) to move the view so that the end is
  /// shown; 0 when it already is.
  int navigate = 0;
};

/// The new range end for a routed key: arrows step by a day or a week (by the week
/// direction), PgUp/PgDn to the same day a year (yearly view, or with Ctrl) or a
/// month away, clamped to that month's length; Home/End the first/last day of the
/// end's month; A selects the whole shown period.
[[nodiscard]] TRangeKeyStep RangeKeyStep(const TShownPeriod& shown, bool verticalWeeks, TRangeKey key,
                                         bool ctrl, TDateTime end) noexcept;

/// True when `date` lies between `start` and `end`, in either order (the selected look).
[[nodiscard]] constexpr bool InRange(TDateTime date, TDateTime start, TDateTime end) noexcept
{
  return start <= end ? (date >= start && date <= end) : (date >= end && date <= start);
}

} // namespace orv
