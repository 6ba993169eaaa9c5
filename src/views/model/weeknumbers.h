#pragma once

// Week numbers of the calendar's week rows under the three numbering methods. The
// yearly view runs one counter from January to December through WeekNumberOfRow;
// the monthly view starts it with StartCounter, so both show the same numbers.

#include "engine/calendarmath.h"

#include <array>

namespace orv {

struct TCalendarParameters;

/// Week-numbering methods of the "Weeks numbering method" setting.
inline constexpr int kWeeksIso = 0;          // "Standard ISO 8601"
inline constexpr int kWeeksFromFullWeek = 1; // "From first full week"
inline constexpr int kWeeksFromAnyWeek = 2;  // "From any week"

/// The settings that decide week numbers.
struct TWeekNumbering {
  int firstWeekday = 1;    // ISO 1 (Monday) .. 7 (Sunday): the weekday of column 0
  int method = kWeeksIso;  // kWeeksIso, kWeeksFromFullWeek or kWeeksFromAnyWeek
  bool separately = false; // "Separately for each month"; ignored with kWeeksIso

  [[nodiscard]] static TWeekNumbering From(const TCalendarParameters& calendar) noexcept;
  friend constexpr bool operator==(const TWeekNumbering&, const TWeekNumbering&) = default;
};

/// The number shown by one week row of month/year (0 = none). `counter` is the
/// running week counter: read, and advanced when the row takes a number. `offset`
/// is the column of day 1 (WeekPosition); `firstRow` is true for the month's first week row.
[[nodiscard]] int WeekNumberOfRow(const TWeekNumbering& numbering, int year, int month, int& counter,
                                  int offset, bool firstRow) noexcept;

/// The counter the month starts with: the value the running counter, started at 1
/// in January, has when it reaches `month`. 1 with "Separately for each month".
[[nodiscard]] int StartCounter(const TWeekNumbering& numbering, int year, int month) noexcept;

/// The numbers of the six week rows of a month block (0 = blank: a row with no day
/// of the month, or a row that shows none). `counter` runs on as in WeekNumberOfRow;
/// rows without a day of the month do not advance it.
[[nodiscard]] std::array<int, 6> WeekNumbersOfMonth(const TWeekNumbering& numbering, int year, int month,
                                                    int& counter) noexcept;

} // namespace orv
