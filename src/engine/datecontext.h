#pragma once

// Everything the rule tests and key lookups ask about one date, computed once per
// evaluated date and shared by every set, kind and rule. Decoding a serial costs
// as much as most rule tests, so no rule test decodes the date itself.

#include "engine/calendarmath.h"

#include <limits>

namespace orv {

struct TDateContext {
  TDateTime date = 0;
  int serial = 0;          // DayNumber(date)
  int year = 0;            // [1, 9999]
  int month = 0;           // [1, 12]
  int day = 0;             // [1, 31]
  int weekday = 0;         // ISO [1, 7]
  int dayOfYear = 0;       // [1, 366]
  int daysInYear = 0;      // 365 or 366
  int daysInPrevYear = 0;  // of year - 1 (year 0 counts as a leap year, as IsLeapYear says)
  int daysInMonth = 0;     // [28, 31]
  int daysInPrevMonth = 0; // of the month before (December of the previous year in January)
  int orderFromStart = 0;  // WeekOrderInMonth(date, true): [1, 5]
  int orderFromEnd = 0;    // WeekOrderInMonth(date, false): [-5, -1]
  int fullShiftStart = 0;  // FullWeekShift(date, true, firstWeekday): 0 or 1
  int fullShiftEnd = 0;    // FullWeekShift(date, false, firstWeekday): 0 or -1
  int firstWeekday = 1;    // [1, 7]
  int orthodoxOffset = 0;  // days after Orthodox Easter of the year
  int catholicOffset = 0;  // days after Catholic Easter of the year
  int julianDay = 0;       // day and month of the Julian-calendar date
  int julianMonth = 0;

  friend constexpr bool operator==(const TDateContext&, const TDateContext&) = default;
};

/// What the contexts of one year share: computing Easter costs more than the rest
/// of a context, and a range of days asks for it once per year instead of per day.
struct TYearFacts {
  int year = 0;           // [1, 9999]; 0 = none yet
  int newYearSerial = 0;  // DayNumber of 1 January
  int orthodoxSerial = 0; // DayNumber(OrthodoxEaster(year))
  int catholicSerial = 0; // DayNumber(CatholicEaster(year))
  int julianOffset = 0;   // JulianOffset of the year's days after julianEarlyUntil
  int julianEarlyUntil = std::numeric_limits<int>::min(); // last serial whose offset is one less
};

[[nodiscard]] constexpr TYearFacts MakeYearFacts(int year) noexcept
{
  TYearFacts f{year, DayNumber(EncodeDate(year, 1, 1)), DayNumber(OrthodoxEaster(year)),
               DayNumber(CatholicEaster(year))};
  // JulianOffset is one value for the whole year except in a Gregorian century
  // year that is no Julian leap year, where it grows by one from 1 March on.
  const TDateTime last = EncodeDate(year, 12, 31);
  f.julianOffset = JulianOffset(last);
  if (JulianOffset(EncodeDate(year, 1, 1)) != f.julianOffset)
    f.julianEarlyUntil = DayNumber(EncodeDate(year, 2, 28));
  return f;
}

/// The context of `date`, a valid date of years 1..9999 decoded as `ymd`, with the
/// facts of its year; `firstWeekday` (1..7) decides the full-week shifts.
[[nodiscard]] constexpr TDateContext MakeDateContext(TDateTime date, const TYmd& ymd, int firstWeekday,
                                                     const TYearFacts& facts) noexcept
{
  TDateContext c;
  c.date = date;
  c.serial = DayNumber(date);
  c.year = ymd.year;
  c.month = ymd.month;
  c.day = ymd.day;
  c.weekday = IsoWeekday(date);
  c.dayOfYear = c.serial - facts.newYearSerial + 1;
  c.daysInYear = DaysInYear(ymd.year);
  c.daysInPrevYear = DaysInYear(ymd.year - 1);
  c.daysInMonth = DaysInMonth(ymd.year, ymd.month);
  c.daysInPrevMonth = ymd.month == 1 ? 31 : DaysInMonth(ymd.year, ymd.month - 1);
  c.orderFromStart = (ymd.day - 1) / 7 + 1;
  c.orderFromEnd = -((c.daysInMonth - ymd.day) / 7) - 1;
  c.firstWeekday = firstWeekday;
  // The same arithmetic as FullWeekShift, with the month's first and last day known.
  const int position = WeekPosition(date, firstWeekday);
  const int firstPosition = WeekPosition(date - (ymd.day - 1), firstWeekday);
  const int lastPosition = WeekPosition(date + (c.daysInMonth - ymd.day), firstWeekday);
  c.fullShiftStart = firstPosition != 0 && position >= firstPosition ? 1 : 0;
  c.fullShiftEnd = lastPosition != 6 && lastPosition >= position ? -1 : 0;
  c.orthodoxOffset = c.serial - facts.orthodoxSerial;
  c.catholicOffset = c.serial - facts.catholicSerial;
  const int julianOffset = facts.julianOffset - (c.serial <= facts.julianEarlyUntil ? 1 : 0);
  const TYmd julian = DecodeDate(date - julianOffset);
  c.julianDay = julian.day;
  c.julianMonth = julian.month;
  return c;
}

/// The context of `date`, a valid date of years 1..9999; `firstWeekday` (1..7)
/// decides the full-week shifts.
[[nodiscard]] constexpr TDateContext MakeDateContext(TDateTime date, int firstWeekday) noexcept
{
  const TYmd ymd = DecodeDate(date);
  return MakeDateContext(date, ymd, firstWeekday, MakeYearFacts(ymd.year));
}

} // namespace orv
