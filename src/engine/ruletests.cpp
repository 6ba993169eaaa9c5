#include "engine/ruletests.h"

#include <algorithm>
#include <optional>

namespace orv {

namespace {

QString TwoDigits(int n)
{
  return QString::number(n).rightJustified(2, u'0');
}

} // namespace

TDateKeys KeysOfDate(TDateTime date)
{
  const TYmd ymd = DecodeDate(date);
  const int day = DayNumber(date);
  TDateKeys keys;
  keys.simple = TwoDigits(ymd.day) + u'.' + TwoDigits(ymd.month);
  keys.note = keys.simple + u'.' + QString::number(ymd.year).rightJustified(4, u'0');
  keys.orthodoxFolded = QStringLiteral("roe.") + QString::number(day - DayNumber(OrthodoxEaster(ymd.year)));
  keys.catholicFolded = QStringLiteral("rce.") + QString::number(day - DayNumber(CatholicEaster(ymd.year)));
  const TYmd julian = DecodeDate(JulianDate(date));
  keys.julianFolded = QStringLiteral("jcd.") + TwoDigits(julian.day) + u'.' + TwoDigits(julian.month);
  keys.dayOfMonthFolded =
      QStringLiteral("pd.") + QString::number(IsoWeekday(date)) + u'.' + TwoDigits(ymd.day);
  keys.dayOfYearFolded = QStringLiteral("pd.") + QString::number(DayOfYear(date));
  return keys;
}

bool MatchWeekdayOfMonth(const TWDMDateInfo& rule, int kind, TDateTime date, int firstWeekday)
{
  return MatchWeekdayOfMonth(rule, kind, MakeDateContext(date, firstWeekday));
}

bool MatchWeekdayOfMonth(const TWDMDateInfo& rule, int kind, const TDateContext& date) noexcept
{
  if (rule.kind != kind)
    return false;
  if ((rule.month != 0 && rule.month != date.month) || date.weekday != rule.weekday)
    return false;
  if (rule.order == 0)
    return true;
  int c = rule.order;
  if (rule.fullWeeksOnly)
    c += c > 0 ? date.fullShiftStart : date.fullShiftEnd;
  return c == (c > 0 ? date.orderFromStart : date.orderFromEnd);
}

bool MatchRecurring(const TRecurringDateInfo& rule, int kind, TDateTime date, int firstWeekday)
{
  return MatchRecurring(rule, kind, MakeDateContext(date, firstWeekday), DecodeDate(rule.start));
}

bool MatchRecurring(const TRecurringDateInfo& rule, int kind, const TDateContext& date,
                    const TYmd& s) noexcept
{
  if (rule.kind != kind || rule.period < 1)
    return false;
  if (date.date < rule.start || (rule.hasEnd && date.date > rule.end))
    return false;
  const int n = rule.period;
  bool periodOk = false;
  switch (rule.unit) {
  case 0:
    return DaysBetween(rule.start, date.date) % n == 0;
  case 1: {
    if ((rule.weekdayMask & (1u << (date.weekday - 1))) == 0)
      return false;
    const TDateTime weekStart = rule.start - WeekPosition(rule.start, date.firstWeekday);
    return WeeksBetween(weekStart, date.date) % n == 0;
  }
  case 2:
    periodOk = ((date.year - s.year) * 12 + date.month - s.month) % n == 0;
    break;
  case 3:
    periodOk = (date.year - s.year) % n == 0 && date.month == s.month;
    break;
  default:
    return false;
  }
  if (!periodOk)
    return false;
  if (rule.startIsWeekdayOfMonth)
    return date.weekday == rule.startWeekday &&
           (rule.startOrder > 0 ? date.orderFromStart : date.orderFromEnd) == rule.startOrder;
  return date.day == s.day;
}

namespace {

/// The occurrence test of one period [start, start + length - 1].
void TestPeriod(const TPeriodicalDateInfo& rule, TDateTime start, int length, TDateTime date, TDateTime today,
                std::uint8_t mode, std::vector<TPeriodicalOccurrence>& out)
{
  const int listOption = rule.flags & pfListDisplayMask;
  const bool keep = (rule.flags & pfCalendarEveryDay) != 0 && (mode & emCalendar) != 0;
  std::uint8_t occurrenceMode = mode;
  if (listOption == 1 && date != today) {
    if (!keep)
      return;
    occurrenceMode &= static_cast<std::uint8_t>(~emList);
  }
  const TDateTime end = start + length - 1;
  if (date < start || date > end)
    return;
  if (listOption == 2 && date != start && date != end && date != today) {
    if (!keep)
      return;
    occurrenceMode &= static_cast<std::uint8_t>(~emList);
  }
  out.push_back({{.start = start,
                  .currentDay = static_cast<int>(date - start) + 1,
                  .totalDays = length,
                  .flags = rule.flags},
                 occurrenceMode});
}

/// Last day of a (possibly out-of-range-day) date, clamped into its month.
TDateTime ClampedDate(int year, int month, int day)
{
  return EncodeDate(year, month, std::min(day, DaysInMonth(year, month)));
}

bool MonthOk(int month)
{
  return month >= 1 && month <= 12;
}

void OnceOccurrence(const TPeriodicalDateInfo& r, TDateTime date, TDateTime today, std::uint8_t mode,
                    std::vector<TPeriodicalOccurrence>& out)
{
  const auto start = TryEncodeDate(r.startYear, r.startMonth, r.startDay);
  if (!start)
    return;
  int length = r.duration;
  if (r.durationKind == 1) {
    const auto end = TryEncodeDate(r.endYear, r.endMonth, r.endDay);
    // An end before the start describes no period at all.
    if (!end || *end < *start)
      return;
    length = DaysBetween(*end, *start) + 1;
  } else if (r.durationKind == 2) {
    length = DaysInMonth(r.startYear, r.startMonth) - r.startDay + 1;
  }
  TestPeriod(r, *start, length, date, today, mode, out);
}

void YearlyOccurrences(const TPeriodicalDateInfo& r, TDateTime date, TDateTime today, std::uint8_t mode,
                       std::vector<TPeriodicalOccurrence>& out)
{
  if (!MonthOk(r.startMonth) || (r.durationKind == 1 && !MonthOk(r.endMonth)))
    return;
  for (int year = YearOf(date);;) {
    int length = r.duration;
    // A start day the month lacks this year gives no period, except with an end date:
    // then both days are clamped into their months, so a period from 29 February to
    // 3 March runs from 28 February in common years.
    std::optional<TDateTime> start = TryEncodeDate(year, r.startMonth, r.startDay);
    if (r.durationKind == 1) {
      start = ClampedDate(year, r.startMonth, r.startDay);
      TDateTime end = ClampedDate(year, r.endMonth, r.endDay);
      if (*start > end)
        end = year < kMaxYear ? ClampedDate(year + 1, r.endMonth, r.endDay) : EncodeDate(kMaxYear, 12, 31);
      length = DaysBetween(end, *start) + 1;
    } else if (r.durationKind == 2) {
      length = DaysInMonth(year, r.startMonth) - r.startDay + 1;
    }
    if (start)
      TestPeriod(r, *start, length, date, today, mode, out);
    // Look back a year only while a period starting then can still reach the date.
    if (year <= kMinYear)
      break;
    --year;
    if (length < date - EncodeDate(year, 12, 31))
      break;
  }
}

void MonthlyOccurrences(const TPeriodicalDateInfo& r, TDateTime date, TDateTime today, std::uint8_t mode,
                        std::vector<TPeriodicalOccurrence>& out)
{
  const TYmd d = DecodeDate(date);
  for (int year = d.year, month = d.month;;) {
    const int dim = DaysInMonth(year, month);
    int length = r.duration;
    // As for yearly rules, only a period with an end date starts on a clamped day.
    std::optional<TDateTime> start = TryEncodeDate(year, month, r.startDay);
    if (r.durationKind == 1) {
      start = ClampedDate(year, month, r.startDay);
      TDateTime end = ClampedDate(year, month, r.endDay);
      if (*start > end) {
        if (year == kMaxYear && month == 12)
          end = EncodeDate(kMaxYear, 12, 31);
        else if (month == 12)
          end = ClampedDate(year + 1, 1, std::min(r.endDay, dim));
        else
          end = ClampedDate(year, month + 1, std::min(r.endDay, dim));
      }
      length = DaysBetween(end, *start) + 1;
    } else if (r.durationKind == 2) {
      length = dim - r.startDay + 1;
    }
    if (start)
      TestPeriod(r, *start, length, date, today, mode, out);
    if (--month < 1) {
      month = 12;
      --year;
    }
    if (year < kMinYear || length < date - EncodeDate(year, month, DaysInMonth(year, month)))
      break;
  }
}

} // namespace

void PeriodicalOccurrences(const TPeriodicalDateInfo& rule, int kind, TDateTime date, TDateTime today,
                           std::uint8_t mode, std::vector<TPeriodicalOccurrence>& out)
{
  if (rule.kind != kind || rule.startDay < 1)
    return;
  switch (rule.repeat) {
  case 0:
    OnceOccurrence(rule, date, today, mode, out);
    break;
  case 1:
    YearlyOccurrences(rule, date, today, mode, out);
    break;
  case 2:
    MonthlyOccurrences(rule, date, today, mode, out);
    break;
  default:
    break;
  }
}

int MovableTest(TDateTime base, int first, int last, int target, int direction, bool onlyWhenMoved,
                TDateTime date) noexcept
{
  const int b = IsoWeekday(base);
  const bool inCondition = first <= last ? (first <= b && b <= last) : (b >= first || b <= last);
  // A direction other than previous or next (hand-edited files only) leaves the
  // date where it is.
  if (!inCondition || (direction != 0 && direction != 1))
    return date == base && !onlyWhenMoved ? 2 : 0;
  if (IsoWeekday(date) != target)
    return 0;
  if (direction == 1)
    return date == base + (target - b + 7) % 7 ? 1 : 0;
  return date == base - (b - target + 7) % 7 ? 1 : 0;
}

int MatchMovableSingle(const TMovableSingleDateInfo& rule, int kind, TDateTime date) noexcept
{
  if (rule.kind != kind)
    return 0;
  return MovableTest(rule.base, rule.conditionFirst, rule.conditionLast, rule.target, rule.direction,
                     rule.onlyWhenMoved, date);
}

bool MatchMovableDouble(const TMovableDoubleDateInfo& rule, int kind, TDateTime date) noexcept
{
  if (rule.kind != kind)
    return false;
  const int r1 = MovableTest(rule.base, rule.conditionFirst, rule.conditionLast, rule.target, rule.direction,
                             rule.onlyWhenMoved, date);
  const int r2 = MovableTest(rule.base, rule.conditionFirst2, rule.conditionLast2, rule.target2,
                             rule.direction2, rule.onlyWhenMoved, date);
  return r1 == 1 || r2 == 1 || (r1 == 2 && r2 == 2);
}

bool MatchMovableRelative(const TMovableRelativeDateInfo& rule, int kind, TDateTime date) noexcept
{
  return MatchMovableRelative(rule, kind, MakeDateContext(date, 1));
}

bool MatchMovableRelative(const TMovableRelativeDateInfo& rule, int kind, const TDateContext& date) noexcept
{
  if (rule.kind != kind)
    return false;
  if (!rule.baseMeetsCondition)
    return date.date == rule.base;
  return date.year == rule.targetYear && date.month == rule.targetMonth &&
         date.weekday == rule.targetWeekday &&
         (rule.targetOrder > 0 ? date.orderFromStart : date.orderFromEnd) == rule.targetOrder;
}

bool MatchCelebration(const TCelebrationDateInfo& rule, int kind, TDateTime date) noexcept
{
  return MatchCelebration(rule, kind, MakeDateContext(date, 1), DecodeDate(rule.date));
}

bool MatchCelebration(const TCelebrationDateInfo& rule, int kind, const TDateContext& date,
                      const TYmd& first) noexcept
{
  if (rule.kind != kind || date.date < rule.date)
    return false;
  return date.day == first.day && date.month == first.month;
}

} // namespace orv
