#include "views/model/listrows.h"

#include "engine/eventkinds.h"

#include <algorithm>
#include <cmath>

namespace orv {

TListPeriod ListPeriod(const TEventListParameters& list, bool popupMode, TDateTime today, int shownYear,
                       int shownMonth)
{
  if (list.limitDatesCount)
    return {today - list.limitBefore, today + list.limitAfter};
  if (popupMode) {
    const int year = YearOf(today);
    return {EncodeDate(year, 1, 1), EncodeDate(year, 12, 31)};
  }
  if (list.viewMode == vmMonthly)
    return {EncodeDate(shownYear, shownMonth, 1),
            EncodeDate(shownYear, shownMonth, DaysInMonth(shownYear, shownMonth))};
  return {EncodeDate(shownYear, 1, 1), EncodeDate(shownYear, 12, 31)};
}

bool IsListed(const TEventRecord& event, const TLimitations& limitations, bool showMovesInList) noexcept
{
  if ((event.mode & emList) == 0)
    return false;
  if (event.dayType == DayTypeFlagOfKind(ekWorkingDayMove) ||
      event.dayType == DayTypeFlagOfKind(ekDayOffMove))
    return showMovesInList;
  const std::optional<int> kind = KindOfDayTypeFlag(event.dayType);
  return kind && *kind < kRuleKindCount && limitations.list.test(static_cast<std::size_t>(*kind));
}

int RowOfDate(const std::vector<TDateTime>& rowDates, TDateTime date) noexcept
{
  int best = -1;
  double bestDistance = 0;
  const double day = std::floor(date);
  for (int row = 0; row < static_cast<int>(rowDates.size()); ++row) {
    const double distance = std::fabs(std::floor(rowDates[static_cast<std::size_t>(row)]) - day);
    if (best < 0 || distance < bestDistance) { // strict: the earlier row wins a tie
      best = row;
      bestDistance = distance;
    }
    if (distance == 0)
      break;
  }
  return best;
}

TDateTime SameDayInYear(TDateTime date, int year) noexcept
{
  if (!IsValidSerial(date) || year < 1 || year > 9999)
    return date;
  const TYmd ymd = DecodeDate(date);
  return EncodeDate(year, ymd.month, std::min(ymd.day, DaysInMonth(year, ymd.month)));
}

int TopRowShowing(int row, bool toTop, int topRow, int rowCount, int visibleRows) noexcept
{
  if (row < 0 || row >= rowCount)
    return topRow;
  const int v = std::max(visibleRows, 1); // a list lower than one row still shows one
  int top = topRow;
  if (row < top)
    top = row;
  else if (row >= top + v)
    top = row - v + 1;
  if (toTop && rowCount > v)
    top = std::min(row, rowCount - v);
  return top;
}

int FittedListHeight(const TListHeightInput& in) noexcept
{
  const int oneRow = in.rowHeight + in.gridWidth;
  int height = in.storedHeight;
  if (height <= oneRow)
    return oneRow;
  if (in.checkCalendar && in.calendarTop > in.splitterTop - (height - in.listHeight))
    height = in.splitterTop + in.listHeight - in.calendarTop;
  // A calendar already below the splitter would give a negative height.
  return std::max(height, oneRow);
}

bool OnColumnDivider(int x, int y, int dateColumnRight, bool autoFit, int visibleRowsBottom) noexcept
{
  return !autoFit && std::abs(x - dateColumnRight) <= 2 && y < visibleRowsBottom;
}

} // namespace orv
