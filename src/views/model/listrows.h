#pragma once

// What the dates list shows and where it scrolls, without pixels: the listed
// period, which occurrences get a row, the row nearest to a date, the kept
// dates carried into another year, the top row that brings a row into view and
// the stored list height corrected to fit. The list widget only paints and
// routes input around these.

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"
#include "settings/settingsgroups.h"

#include <vector>

namespace orv {

/// A closed range of days, first <= last.
struct TListPeriod {
  TDateTime first = 0;
  TDateTime last = 0;
  friend bool operator==(const TListPeriod&, const TListPeriod&) = default;
};

/// The days a list shows: today - before .. today + after when the list is
/// limited; else the whole year of today in popup mode (whatever year is shown);
/// else the shown month (monthly view) or the shown year.
[[nodiscard]] TListPeriod ListPeriod(const TEventListParameters& list, bool popupMode, TDateTime today,
                                     int shownYear, int shownMonth);

/// Whether an occurrence gets a row: its list mode bit is set, and it is a moved
/// weekend day (kind bit 1 or 2) with `showMovesInList` on, or an event whose
/// kind's "List" switch is on.
[[nodiscard]] bool IsListed(const TEventRecord& event, const TLimitations& limitations,
                            bool showMovesInList) noexcept;

/// The row whose date is nearest to `date` in whole days, the earlier row on a
/// tie, stopping at the first exact match; -1 for no rows. `rowDates` ascend.
[[nodiscard]] int RowOfDate(const std::vector<TDateTime>& rowDates, TDateTime date) noexcept;

/// The same day and month in `year`, the day clamped to the month's length
/// (29 February becomes 28 February in a common year).
[[nodiscard]] TDateTime SameDayInYear(TDateTime date, int year) noexcept;

/// The top row after bringing `row` into view with `visibleRows` whole rows in
/// the client area: a row above the top becomes the top, one at or below
/// top + visibleRows becomes the last visible row; with `toTop` the row becomes
/// the top row, never beyond rowCount - visibleRows, and nothing moves when all
/// rows fit. A row outside 0 .. rowCount - 1 leaves `topRow` unchanged.
[[nodiscard]] int TopRowShowing(int row, bool toTop, int topRow, int rowCount, int visibleRows) noexcept;

/// Geometry read from the screen for the list-height rule, all in pixels.
struct TListHeightInput {
  int storedHeight = 0;       // the stored list height of the current view mode
  int rowHeight = 0;          // the row-height setting
  int gridWidth = 0;          // grid-line width, 0 or 1
  bool checkCalendar = false; // the year panel is shown: keep the list below the calendar top
  int calendarTop = 0;        // screen y of the calendar's client area
  int splitterTop = 0;        // screen y of the splitter bar's client area
  int listHeight = 0;         // the list control's current height
};

/// The list height to apply: at least one row (row height + grid-line width);
/// a taller list that would grow above the calendar's top is cut to end there.
[[nodiscard]] int FittedListHeight(const TListHeightInput& in) noexcept;

/// Whether a pointer at (x, y) is on the divider between the two columns: the
/// date column's width is not fitted automatically, x lies within 2 pixels of
/// the column's right edge and y above the end of the last fully visible row.
[[nodiscard]] bool OnColumnDivider(int x, int y, int dateColumnRight, bool autoFit,
                                   int visibleRowsBottom) noexcept;

} // namespace orv
