#include "views/model/calendarlayout.h"

#include <algorithm>

namespace orv {

int NormalizeMonthsPerColumn(int monthsPerColumn) noexcept
{
  for (const int choice : kMonthsPerColumnChoices)
    if (choice == monthsPerColumn)
      return monthsPerColumn;
  return 4;
}

TCalendarLayout TCalendarLayout::Yearly(int monthsPerColumn, bool verticalWeeks) noexcept
{
  const int rows = NormalizeMonthsPerColumn(monthsPerColumn);
  return TCalendarLayout(false, verticalWeeks, rows, 12 / rows, 0);
}

TCalendarLayout TCalendarLayout::Monthly(int month, bool verticalWeeks) noexcept
{
  return TCalendarLayout(true, verticalWeeks, 1, 1, std::clamp(month, 1, 12));
}

bool TCalendarLayout::InArea(int col, int row) const noexcept
{
  return col >= FirstColumn() && col <= LastColumn() && row >= FirstRow() && row <= LastRow();
}

TGridPos TCalendarLayout::ClampToArea(int col, int row) const noexcept
{
  return {std::clamp(col, FirstColumn(), LastColumn()), std::clamp(row, FirstRow(), LastRow())};
}

TGridPos TCalendarLayout::BlockOrigin(int month) const noexcept
{
  const int i = m_monthly ? 0 : month - 1;
  return {FirstColumn() + (i % m_monthColumns) * BlockColumns(),
          FirstRow() + (i / m_monthColumns) * BlockRows()};
}

int TCalendarLayout::MonthIndexAt(int col, int row) const noexcept
{
  if (m_monthly)
    return m_month - 1;
  return ((row - FirstRow()) / BlockRows()) * m_monthColumns + (col - FirstColumn()) / BlockColumns();
}

TLayoutCell TCalendarLayout::CellAt(int col, int row) const noexcept
{
  if (!InArea(col, row))
    return {};
  const int month = MonthIndexAt(col, row) + 1;
  const TGridPos origin = BlockOrigin(month);
  const int e = col - origin.col; // column inside the block
  const int d = row - origin.row; // row inside the block
  if (d == 0)
    return {.kind = ckMonthTitle, .month = month, .slice = e};
  if (d == 1) {
    if (e == 0)
      return {.kind = ckCorner, .month = month};
    return m_vertical ? TLayoutCell{.kind = ckWeekNumber, .month = month, .week = e - 1}
                      : TLayoutCell{.kind = ckWeekdayHeader, .month = month, .column = e - 1};
  }
  if (m_vertical) {
    if (e == 0)
      return {.kind = ckWeekdayHeader, .month = month, .column = d - 2};
    return {.kind = ckDay, .month = month, .week = e - 1, .column = d - 2};
  }
  if (e == 0)
    return {.kind = ckWeekNumber, .month = month, .week = d - 2};
  return {.kind = ckDay, .month = month, .week = d - 2, .column = e - 1};
}

TGridPos TCalendarLayout::DayCellPos(int month, int week, int column) const noexcept
{
  const TGridPos o = BlockOrigin(month);
  return m_vertical ? TGridPos{o.col + 1 + week, o.row + 2 + column}
                    : TGridPos{o.col + 1 + column, o.row + 2 + week};
}

TGridPos TCalendarLayout::WeekNumberPos(int month, int week) const noexcept
{
  const TGridPos o = BlockOrigin(month);
  return m_vertical ? TGridPos{o.col + 1 + week, o.row + 1} : TGridPos{o.col, o.row + 2 + week};
}

TGridPos TCalendarLayout::WeekdayHeaderPos(int month, int column) const noexcept
{
  const TGridPos o = BlockOrigin(month);
  return m_vertical ? TGridPos{o.col, o.row + 2 + column} : TGridPos{o.col + 1 + column, o.row + 1};
}

} // namespace orv
