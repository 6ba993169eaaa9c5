#include "views/model/monthdays.h"

namespace orv {

int ColumnDayType(const TWeekendSet& weekend, int firstWeekday, int column) noexcept
{
  return weekend.test(static_cast<size_t>(WeekdayIndexOfColumn(firstWeekday, column))) ? kDayOff
                                                                                       : kWorkingDay;
}

int CellDayType(const TWeekendSet& weekend, TDateTime date, std::span<const TMoveWeekendItem> moves) noexcept
{
  const bool weekendWeekday = IsWeekendWeekday(weekend, date);
  int type = weekendWeekday ? kDayOff : kWorkingDay;
  for (const TMoveWeekendItem& move : moves) {
    if (move.to == date && !weekendWeekday)
      type = kDayOff;
    if (weekendWeekday && move.from == date)
      type = kWorkingDay;
  }
  return type;
}

TMonthDays::TMonthDays(int year, int month, int firstWeekday) noexcept
    : m_year(year)
    , m_month(month)
    , m_firstWeekday(firstWeekday)
    , m_offset(WeekPosition(EncodeDate(year, month, 1), firstWeekday))
    , m_days(orv::DaysInMonth(year, month))
{
}

int TMonthDays::DayAt(int week, int column) const noexcept
{
  if (week < 0 || week >= kWeekRows || column < 0 || column >= kWeekColumns)
    return 0;
  const int day = week * kWeekColumns + column - m_offset + 1;
  return day >= 1 && day <= m_days ? day : 0;
}

std::optional<TDateTime> TMonthDays::DateAt(int week, int column) const noexcept
{
  const int day = DayAt(week, column);
  if (day == 0)
    return std::nullopt;
  return EncodeDate(m_year, m_month, day);
}

bool TMonthDays::IsAfterMonth(int week, int column) const noexcept
{
  return week * kWeekColumns + column - m_offset + 1 > m_days;
}

} // namespace orv
