#pragma once

// The days of one month block: six week rows of seven weekday columns, column 0
// being the first weekday of the settings. Pure arithmetic; the views' month grid
// fills its cells from it and the command line prints it.

#include "engine/calendarmath.h"
#include "engine/weekend.h"

#include <optional>
#include <span>

namespace orv {

inline constexpr int kWeekRows = 6;
inline constexpr int kWeekColumns = 7;

/// Weekday index (0 = Monday .. 6 = Sunday) shown by column 0..6.
[[nodiscard]] constexpr int WeekdayIndexOfColumn(int firstWeekday, int column) noexcept
{
  // Floored, so that no first weekday (the settings guarantee 1..7) can give a
  // negative index: the index goes into a bitset that throws out of range.
  return ((firstWeekday + column - 1) % 7 + 7) % 7;
}

/// Day type of a weekday column: kDayOff when its weekday is in the weekend set,
/// else kWorkingDay. Moved weekend days are not looked at.
[[nodiscard]] int ColumnDayType(const TWeekendSet& weekend, int firstWeekday, int column) noexcept;

/// Day type of a date shown in a day cell, by the cell's rule: the column's type,
/// then every move in list order (a later move overrides an earlier one): the
/// day-off end of a move on a working weekday gives kDayOff, the working end on a
/// weekend weekday gives kWorkingDay.
[[nodiscard]] int CellDayType(const TWeekendSet& weekend, TDateTime date,
                              std::span<const TMoveWeekendItem> moves) noexcept;

/// Days of month/year (a valid month of years 1..9999) laid out from `firstWeekday`.
class TMonthDays {
public:
  TMonthDays(int year, int month, int firstWeekday) noexcept;

  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int Month() const noexcept { return m_month; }
  [[nodiscard]] int FirstWeekday() const noexcept { return m_firstWeekday; }
  /// Column (0..6) of day 1.
  [[nodiscard]] int Offset() const noexcept { return m_offset; }
  [[nodiscard]] int DaysInMonth() const noexcept { return m_days; }
  /// Week rows holding a day of the month: 4..6.
  [[nodiscard]] int UsedRows() const noexcept { return (m_offset + m_days + 6) / 7; }

  /// Day of the month at week row 0..5, column 0..6; 0 for a blank cell.
  [[nodiscard]] int DayAt(int week, int column) const noexcept;
  /// The date at week row, column; nullopt for a blank cell.
  [[nodiscard]] std::optional<TDateTime> DateAt(int week, int column) const noexcept;
  /// True when the blank or filled cell lies after the month's last day.
  [[nodiscard]] bool IsAfterMonth(int week, int column) const noexcept;
  /// Week row and column of day 1..DaysInMonth().
  [[nodiscard]] int WeekOfDay(int day) const noexcept { return (m_offset + day - 1) / 7; }
  [[nodiscard]] int ColumnOfDay(int day) const noexcept { return (m_offset + day - 1) % 7; }

  [[nodiscard]] TDateTime FirstDate() const noexcept { return EncodeDate(m_year, m_month, 1); }
  [[nodiscard]] TDateTime LastDate() const noexcept { return EncodeDate(m_year, m_month, m_days); }

private:
  int m_year;
  int m_month;
  int m_firstWeekday;
  int m_offset;
  int m_days;
};

} // namespace orv
