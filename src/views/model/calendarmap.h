#pragma once

// The dates of grid positions for one shown period: a layout, the shown year and
// the first weekday. Used for hints, dragging, the keyboard and the selected look.

#include "engine/calendarmath.h"
#include "views/model/calendarlayout.h"
#include "views/model/monthdays.h"

#include <optional>

namespace orv {

class TCalendarMap {
public:
  /// `year` 1..9999; the months are those of the layout.
  TCalendarMap(const TCalendarLayout& layout, int year, int firstWeekday) noexcept;

  [[nodiscard]] const TCalendarLayout& Layout() const noexcept { return m_layout; }
  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int FirstWeekday() const noexcept { return m_firstWeekday; }
  [[nodiscard]] TMonthDays Days(int month) const noexcept { return {m_year, month, m_firstWeekday}; }

  /// Day 1 of the first shown month and the last day of the last one.
  [[nodiscard]] TDateTime FirstDate() const noexcept;
  [[nodiscard]] TDateTime LastDate() const noexcept;
  [[nodiscard]] bool Shows(TDateTime date) const noexcept;

  /// The date a position stands for (dragging, keyboard start, hints). The position
  /// is first clamped into the cell area. A day cell gives its day; a blank day cell
  /// the month's last day when it lies after the days, else the first; a weekday
  /// header the day of the first week row at that weekday, else the first day; a
  /// week number the first day of that week inside the month, or the last day of the
  /// month for a row without days; title and corner the first day.
  [[nodiscard]] TDateTime DateAt(int col, int row) const noexcept;
  /// The date only of a day cell that shows a day.
  [[nodiscard]] std::optional<TDateTime> StrictDateAt(int col, int row) const noexcept;
  /// The day cell of a shown date; nullopt for a date outside the shown period.
  [[nodiscard]] std::optional<TGridPos> PositionOfDate(TDateTime date) const noexcept;

private:
  TCalendarLayout m_layout;
  int m_year;
  int m_firstWeekday;
};

} // namespace orv
