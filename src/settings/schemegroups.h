#pragma once

// Which scheme elements belong to which part of the window, by their numbers: what
// a change of an element refreshes and which of its values the Theme page edits.

#include "engine/kzlfont.h"

namespace orv {

/// Elements 7 and 8: only their grid-line and background colours are edited.
[[nodiscard]] constexpr bool IsGridElement(int e) noexcept
{
  return e == 7 || e == 8;
}
/// The calendar elements of kinds 0 to 6 (11, 15, .., 35) carry a date marker.
[[nodiscard]] constexpr bool IsMarkerElement(int e) noexcept
{
  return e >= 11 && e <= 35 && (e - 11) % 4 == 0;
}
/// Elements the calendar shows: 1 to 7 and each kind's calendar element.
[[nodiscard]] constexpr bool IsCalendarElement(int e) noexcept
{
  return (e >= 1 && e <= 7) || (e >= 11 && e <= 39 && (e - 11) % 4 == 0);
}
/// Elements the dates list shows: 8 and each kind's date and text elements.
[[nodiscard]] constexpr bool IsListElement(int e) noexcept
{
  return e == 8 || (e >= 9 && e <= 38 && ((e - 9) % 4 == 0 || (e - 10) % 4 == 0));
}
/// The dates list's date elements, whose font sets the date column's width.
[[nodiscard]] constexpr bool IsListDateElement(int e) noexcept
{
  return e >= 9 && e <= 37 && (e - 9) % 4 == 0;
}

/// The marker types in the order the Theme page lists them.
inline constexpr TMarkerKind kMarkerOrder[] = {mkNone, mkFrame, mkThickFrame, mkLeftCorner, mkRightCorner};

} // namespace orv
