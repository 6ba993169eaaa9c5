#include "views/model/weeknumbers.h"

#include "settings/settingsgroups.h"

namespace orv {

TWeekNumbering TWeekNumbering::From(const TCalendarParameters& calendar) noexcept
{
  return {.firstWeekday = calendar.firstWeekDay,
          .method = calendar.weekNumerationType,
          .separately = calendar.weekNumerationInternal != 0};
}

int WeekNumberOfRow(const TWeekNumbering& numbering, int year, int month, int& counter, int offset,
                    bool firstRow) noexcept
{
  const int t = numbering.method;
  const bool s = numbering.separately;
  const bool leadingPart = firstRow && offset != 0; // a first row that began in the previous month

  bool takes = false;
  switch (t) {
  case kWeeksIso:
    takes = !firstRow || (offset == 0 && month > 1) || (month == 1 && offset <= 3);
    break;
  case kWeeksFromFullWeek:
    takes = !leadingPart;
    break;
  case kWeeksFromAnyWeek:
    takes = !(!s && leadingPart && month != 1);
    break;
  default:
    break;
  }
  int ret = 0;
  if (takes)
    ret = counter++;

  // The row continues the last week of the previous month.
  if (leadingPart && month > 1 && (t == kWeeksIso || !s))
    ret = counter - 1;

  if (t == kWeeksIso) {
    if (counter == 1 && ret == 0)
      ret = IsoWeeksInYear(year - 1, numbering.firstWeekday); // early January days: last week of last year
    else if (IsoWeeksInYear(year, numbering.firstWeekday) < counter - 1 &&
             WeekPosition(EncodeDate(year, 12, 31), numbering.firstWeekday) <= 2)
      ret = 1; // late December days: week 1 of next year
  } else if (t == kWeeksFromFullWeek && counter == 1 && ret == 0) {
    if (!s)
      ret = FullWeeksInYear(year - 1, numbering.firstWeekday);
    else if (month == 1)
      ret = WeeksInMonth(year - 1, 12, numbering.firstWeekday, kWeeksFromFullWeek);
    else
      ret = WeeksInMonth(year, month - 1, numbering.firstWeekday, kWeeksFromFullWeek);
  }
  return ret;
}

int StartCounter(const TWeekNumbering& numbering, int year, int month) noexcept
{
  if (numbering.separately && numbering.method != kWeeksIso)
    return 1;
  const int f1 = numbering.firstWeekday;
  const TDateTime day1 = EncodeDate(year, month, 1);
  const int doy = DayOfYear(day1);
  const int d = WeekPosition(EncodeDate(year, 1, 1), f1);
  const int f = WeekPosition(day1, f1);
  const int t = numbering.method;
  const int first = (t == kWeeksIso && d > 3) || (t == kWeeksFromFullWeek && d != 0) ? 0 : 1;
  const int base = first + (doy + d - 1) / 7;
  if (f == 0)
    return base;
  if (month > 1)
    return base + 1;
  switch (t) {
  case kWeeksIso:
    return f > 3 ? base + 1 : base;
  case kWeeksFromFullWeek:
    return base + 1;
  default:
    return base;
  }
}

std::array<int, 6> WeekNumbersOfMonth(const TWeekNumbering& numbering, int year, int month,
                                      int& counter) noexcept
{
  if (numbering.separately && numbering.method != kWeeksIso)
    counter = 1;
  const int offset = WeekPosition(EncodeDate(year, month, 1), numbering.firstWeekday);
  const int days = DaysInMonth(year, month);
  std::array<int, 6> numbers{};
  for (int r = 0; r < 6; ++r) {
    const int firstDayOfRow = r == 0 ? 1 : r * 7 - offset + 1;
    if (firstDayOfRow > days)
      break; // rows after the month neither show a number nor count
    numbers[static_cast<size_t>(r)] = WeekNumberOfRow(numbering, year, month, counter, offset, r == 0);
  }
  return numbers;
}

} // namespace orv
