// The calendar as a screen reader reads it: a table of the draw grid's positions,
// each day named by its date and the events its hint lists.

#include "settings/language.h"
#include "views/calendargrid.h"
#include "views/gridcell.h"
#include "views/model/cellnames.h"
#include "views/model/monthdays.h"
#include "views/monthgrid.h"

namespace orv {
namespace {

TGridCoord Coord(TGridPos pos) noexcept
{
  return {pos.col, pos.row};
}

} // namespace

TGridCellAccess TCalendarGrid::AccessibleCell(int col, int row) const
{
  TGridCellAccess access;
  const TLayoutCell c = m_layout.CellAt(col, row);
  const bool cursor = DrawGrid().Col() == col && DrawGrid().Row() == row;
  access.selected = cursor && !m_rangeShown;
  if (c.kind == ckOutside)
    return access;
  const TMonthGrid& block = *MonthGrid(c.month - 1);
  const bool vertical = m_layout.VerticalWeeks();
  // Weekday headers head the weekdays' lines, week numbers the weeks': columns or
  // rows after the direction of the weeks.
  const TGridCellRole weekdayRole = vertical ? TGridCellRole::RowHeader : TGridCellRole::ColumnHeader;
  const TGridCellRole weekRole = vertical ? TGridCellRole::ColumnHeader : TGridCellRole::RowHeader;
  switch (c.kind) {
  case ckDay: {
    const std::optional<TDateTime> date = StrictDateAt(col, row);
    if (!date)
      return access; // a blank cell before the 1st or after the last day
    access.name = DayCellName(SpokenDate(Language(), *date), DayEventTexts(Events(), *date));
    if (m_rangeShown)
      access.selected = InRange(*date, m_rangeStart, m_rangeEnd);
    const TGridPos origin = m_layout.BlockOrigin(c.month);
    const TGridCoord title{col, origin.row};
    const TGridCoord weekday = Coord(m_layout.WeekdayHeaderPos(c.month, c.column));
    const TGridCoord week = Coord(m_layout.WeekNumberPos(c.month, c.week));
    access.columnHeaders = vertical ? std::vector{title, week} : std::vector{title, weekday};
    access.rowHeaders = {vertical ? weekday : week};
    break;
  }
  case ckWeekdayHeader:
    access.role = weekdayRole;
    access.name = Language().WeekdayNames().value(WeekdayIndexOfColumn(block.FirstWeekday(), c.column),
                                                  block.Header(c.column).Text());
    break;
  case ckWeekNumber:
    access.role = weekRole;
    access.name = block.WeekNumber(c.week).Text().trimmed();
    break;
  case ckMonthTitle:
    access.role = TGridCellRole::ColumnHeader;
    access.name = block.Title().Text().trimmed();
    break;
  default:
    break;
  }
  return access;
}

} // namespace orv
