#include "views/model/calendarmap.h"

namespace orv {

TCalendarMap::TCalendarMap(const TCalendarLayout& layout, int year, int firstWeekday) noexcept
    : m_layout(layout)
    , m_year(year)
    , m_firstWeekday(firstWeekday)
{
}

TDateTime TCalendarMap::FirstDate() const noexcept
{
  return EncodeDate(m_year, m_layout.FirstMonth(), 1);
}

TDateTime TCalendarMap::LastDate() const noexcept
{
  const int month = m_layout.LastMonth();
  return EncodeDate(m_year, month, DaysInMonth(m_year, month));
}

bool TCalendarMap::Shows(TDateTime date) const noexcept
{
  return DayNumber(date) >= DayNumber(FirstDate()) && DayNumber(date) <= DayNumber(LastDate());
}

TDateTime TCalendarMap::DateAt(int col, int row) const noexcept
{
  const TGridPos pos = m_layout.ClampToArea(col, row);
  const TLayoutCell cell = m_layout.CellAt(pos.col, pos.row);
  const TMonthDays days = Days(cell.month);
  switch (cell.kind) {
  case ckDay:
    if (const auto date = days.DateAt(cell.week, cell.column))
      return *date;
    return days.IsAfterMonth(cell.week, cell.column) ? days.LastDate() : days.FirstDate();
  case ckWeekdayHeader:
    return days.DateAt(0, cell.column).value_or(days.FirstDate());
  case ckWeekNumber:
    // A row without days shows no number; a row with days always shows one.
    if (cell.week >= days.UsedRows())
      return days.LastDate();
    return days.DateAt(cell.week, 0).value_or(days.FirstDate());
  default:
    return days.FirstDate();
  }
}

std::optional<TDateTime> TCalendarMap::StrictDateAt(int col, int row) const noexcept
{
  const TLayoutCell cell = m_layout.CellAt(col, row);
  if (cell.kind != ckDay)
    return std::nullopt;
  return Days(cell.month).DateAt(cell.week, cell.column);
}

std::optional<TGridPos> TCalendarMap::PositionOfDate(TDateTime date) const noexcept
{
  if (!Shows(date))
    return std::nullopt;
  const TYmd ymd = DecodeDate(date);
  const TMonthDays days = Days(ymd.month);
  return m_layout.DayCellPos(ymd.month, days.WeekOfDay(ymd.day), days.ColumnOfDay(ymd.day));
}

} // namespace orv
