#pragma once

// Pure calendar arithmetic: day serials, weekdays, month lengths, weekday orders,
// the two Easter computations, the Julian-calendar offset, 30/360 counts and week
// counts. Nothing here keeps state or reads settings; the first weekday of a week
// row (F, an ISO weekday 1..7) is always passed in.

#include <optional>

namespace orv {

/// A date as a day serial: the whole part counts days from 30 December 1899
/// (serial 0), the fraction is the time of day and is 0 for every engine date.
/// Proleptic Gregorian calendar, years 1..9999: serials [-693593, 2958465].
using TDateTime = double;

struct TYmd {
  int year = 0;  // [1, 9999] for a valid date
  int month = 0; // [1, 12]
  int day = 0;   // [1, 31]
  friend constexpr bool operator==(const TYmd&, const TYmd&) = default;
};

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;
inline constexpr int kMinSerial = -693593; // 1 January 0001
inline constexpr int kMaxSerial = 2958465; // 31 December 9999

namespace detail {
// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int DaysFromCivil(int y, int m, int d) noexcept
{
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;                                   // [0, 399]
  const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
  return era * 146097 + doe - 719468;
}
constexpr TYmd CivilFromDays(int z) noexcept
{
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;                                      // [0, 146096]
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
  const int mp = (5 * doy + 2) / 153;                                    // [0, 11]
  const int d = doy - (153 * mp + 2) / 5 + 1;                            // [1, 31]
  const int m = mp < 10 ? mp + 3 : mp - 9;                               // [1, 12]
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}
inline constexpr int kUnixEpochSerial = 25569; // 1 January 1970
} // namespace detail

/// The day part of a serial (times of day are dropped toward zero, as the
/// serial's day part is defined).
[[nodiscard]] constexpr int DayNumber(TDateTime date) noexcept
{
  return static_cast<int>(date);
}

[[nodiscard]] constexpr bool IsLeapYear(int year) noexcept
{
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// 28..31; 0 for a month outside 1..12.
[[nodiscard]] constexpr int DaysInMonth(int year, int month) noexcept
{
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12)
    return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

[[nodiscard]] constexpr int DaysInYear(int year) noexcept
{
  return IsLeapYear(year) ? 366 : 365;
}

[[nodiscard]] constexpr bool IsValidDate(int year, int month, int day) noexcept
{
  return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

/// True for a serial whose day lies in years 1..9999.
[[nodiscard]] constexpr bool IsValidSerial(TDateTime date) noexcept
{
  return date >= kMinSerial && date < kMaxSerial + 1.0;
}

/// Encodes a date the caller has already checked (see IsValidDate / TryEncodeDate).
[[nodiscard]] constexpr TDateTime EncodeDate(int year, int month, int day) noexcept
{
  return detail::DaysFromCivil(year, month, day) + detail::kUnixEpochSerial;
}

/// The trying form: nullopt when day, month and year do not form a date of 1..9999
/// (31 April, 29 February of a common year, year 0).
[[nodiscard]] constexpr std::optional<TDateTime> TryEncodeDate(int year, int month, int day) noexcept
{
  if (!IsValidDate(year, month, day))
    return std::nullopt;
  return EncodeDate(year, month, day);
}

[[nodiscard]] constexpr TYmd DecodeDate(TDateTime date) noexcept
{
  return detail::CivilFromDays(DayNumber(date) - detail::kUnixEpochSerial);
}
[[nodiscard]] constexpr int YearOf(TDateTime date) noexcept
{
  return DecodeDate(date).year;
}
[[nodiscard]] constexpr int MonthOf(TDateTime date) noexcept
{
  return DecodeDate(date).month;
}
[[nodiscard]] constexpr int DayOf(TDateTime date) noexcept
{
  return DecodeDate(date).day;
}

/// ISO weekday: 1 = Monday .. 7 = Sunday.
[[nodiscard]] constexpr int IsoWeekday(TDateTime date) noexcept
{
  // Serial 0 (30 December 1899) was a Saturday (6).
  const int r = (DayNumber(date) + 5) % 7; // [-6, 6]
  return (r < 0 ? r + 7 : r) + 1;
}

/// Column of the date in a week row that begins on weekday F: 0 .. 6.
[[nodiscard]] constexpr int WeekPosition(TDateTime date, int firstWeekday) noexcept
{
  return (IsoWeekday(date) - firstWeekday + 7) % 7;
}

/// 1 for 1 January.
[[nodiscard]] constexpr int DayOfYear(TDateTime date) noexcept
{
  return DayNumber(date) - DayNumber(EncodeDate(YearOf(date), 1, 1)) + 1;
}

/// Order of the day's weekday inside its month: 1..5 from the start, or -1..-5 from
/// the end (-1 = the last such weekday).
[[nodiscard]] constexpr int WeekOrderInMonth(TDateTime date, bool fromStart) noexcept
{
  const TYmd ymd = DecodeDate(date);
  if (fromStart)
    return (ymd.day - 1) / 7 + 1;
  return -((DaysInMonth(ymd.year, ymd.month) - ymd.day) / 7) - 1;
}

/// Day of the month of the `order`-th `weekday` (1..7) of the month; a negative order
/// counts from the end. 0 when there is no such day (a fifth Monday that is not
/// there, order 0, a weekday out of range).
[[nodiscard]] constexpr int NthWeekdayOfMonth(int weekday, int order, int year, int month) noexcept
{
  if (!IsValidDate(year, month, 1) || weekday < 1 || weekday > 7)
    return 0;
  const int m = DaysInMonth(year, month);
  int x = 0;
  if (order > 0) {
    const int c = IsoWeekday(EncodeDate(year, month, 1));
    x = weekday - c + 1;
    if (x <= 0)
      x += 7;
    x += (order - 1) * 7;
  } else {
    const int c = IsoWeekday(EncodeDate(year, month, m));
    x = m + weekday - c;
    if (x > m)
      x -= 7;
    x += (order + 1) * 7;
  }
  return x >= 1 && x <= m ? x : 0;
}

/// Correction of a weekday order for rules that count full weeks only: +1 when the
/// weekday already occurs in an incomplete first week (from the start), -1 when it
/// also occurs in an incomplete last week (from the end), else 0. The caller adds
/// it to the stored order before comparing with WeekOrderInMonth.
[[nodiscard]] constexpr int FullWeekShift(TDateTime date, bool fromStart, int firstWeekday) noexcept
{
  const TYmd ymd = DecodeDate(date);
  const int b = WeekPosition(date, firstWeekday);
  if (fromStart) {
    const int c = WeekPosition(EncodeDate(ymd.year, ymd.month, 1), firstWeekday);
    return c != 0 && b >= c ? 1 : 0;
  }
  const int e = WeekPosition(EncodeDate(ymd.year, ymd.month, DaysInMonth(ymd.year, ymd.month)), firstWeekday);
  return e != 6 && e >= b ? -1 : 0;
}

/// Days by which the Julian calendar lags behind the Gregorian one on that date.
[[nodiscard]] constexpr int JulianOffset(TDateTime date) noexcept
{
  const int y = YearOf(date);
  const int c = y - y % 100;
  int offset = c / 100 - (y - y % 400) / 400 - 2;
  // In a Gregorian century year that is no Julian leap year the two calendars
  // drift apart only after the Julian 29 February, i.e. from 1 March on.
  if (y % 100 == 0 && y % 400 != 0 && date <= EncodeDate(c == 0 ? 1 : c, 2, 28))
    --offset;
  return offset;
}

/// The serial whose Gregorian day and month are the Julian-calendar day and month
/// of the given date.
[[nodiscard]] constexpr TDateTime JulianDate(TDateTime date) noexcept
{
  return date - JulianOffset(date);
}

/// Orthodox Easter Sunday (Gauss's rule on the Julian calendar) as a Gregorian date.
[[nodiscard]] constexpr TDateTime OrthodoxEaster(int year) noexcept
{
  const int a = (19 * (year % 19) + 15) % 30;
  const int b = (4 * (year % 7) + 2 * (year % 4) + 6 * a + 6) % 7;
  const TDateTime julian = a + b > 9 ? EncodeDate(year, 4, a + b - 9) : EncodeDate(year, 3, a + b + 22);
  return julian + JulianOffset(julian);
}

/// Catholic (Western) Easter Sunday by the anonymous Gregorian algorithm.
[[nodiscard]] constexpr TDateTime CatholicEaster(int year) noexcept
{
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  return EncodeDate(year, n / 31, n % 31 + 1);
}

/// Whole days in |a - b|, truncated.
[[nodiscard]] constexpr int DaysBetween(TDateTime a, TDateTime b) noexcept
{
  return static_cast<int>(a > b ? a - b : b - a);
}
/// Whole weeks in |a - b|, truncated.
[[nodiscard]] constexpr int WeeksBetween(TDateTime a, TDateTime b) noexcept
{
  return DaysBetween(a, b) / 7;
}

/// 30/360 day count from start to end, european or US method.
[[nodiscard]] constexpr int Days360(TDateTime start, TDateTime end, bool european) noexcept
{
  auto [y1, m1, d1] = DecodeDate(start);
  auto [y2, m2, d2] = DecodeDate(end);
  if (european) {
    d1 = d1 < 30 ? d1 : 30;
    d2 = d2 < 30 ? d2 : 30;
  } else {
    if (d1 == DaysInMonth(y1, m1))
      d1 = 30;
    if (d2 == 31 && d1 < 30) {
      const TYmd next = DecodeDate(end + 1);
      y2 = next.year;
      m2 = next.month;
      d2 = next.day;
    } else {
      d2 = d2 < 30 ? d2 : 30;
    }
  }
  if (y1 == y2 && m1 == m2)
    return d2 - d1;
  return ((y2 - y1) * 12 + m2 - m1) * 30 + d2 - d1;
}

/// Signed number of calendar months from a to b (days are not looked at).
[[nodiscard]] constexpr int MonthsApart(TDateTime a, TDateTime b) noexcept
{
  int sign = 1;
  if (a > b) {
    const TDateTime t = a;
    a = b;
    b = t;
    sign = -1;
  }
  const TYmd ya = DecodeDate(a), yb = DecodeDate(b);
  const int delta = yb.year - ya.year;
  const int months = delta <= 0 ? yb.month - ya.month : (delta - 1) * 12 + yb.month + 12 - ya.month;
  return sign * months;
}

/// The same day number in another month and year (year 0 = the date's own year),
/// clamped to the last day of that month.
[[nodiscard]] constexpr TDateTime MoveToMonth(TDateTime date, int month, int year) noexcept
{
  const TYmd ymd = DecodeDate(date);
  if (year == 0)
    year = ymd.year;
  const int dim = DaysInMonth(year, month);
  return EncodeDate(year, month, ymd.day < dim ? ymd.day : dim);
}

/// 52 or 53 week rows in the year when weeks begin on weekday F (with F = 1 this
/// is ISO 8601: 53 when the year begins on a Thursday, or a Wednesday in a leap year).
[[nodiscard]] constexpr int IsoWeeksInYear(int year, int firstWeekday) noexcept
{
  const int b = WeekPosition(EncodeDate(year, 1, 1), firstWeekday);
  return b == 3 || (IsLeapYear(year) && b == 2) ? 53 : 52;
}

/// Week rows of the year counted from its first full week.
[[nodiscard]] constexpr int FullWeeksInYear(int year, int firstWeekday) noexcept
{
  const int b = WeekPosition(EncodeDate(year, 1, 1), firstWeekday);
  const int n = DaysInYear(year) - (7 - b) % 7;
  return n / 7 + (n % 7 != 0 ? 1 : 0);
}

/// Week rows of a month under week-numbering method 1 (from the first full week) or
/// 2 (from any week); 0 for any other method.
[[nodiscard]] constexpr int WeeksInMonth(int year, int month, int firstWeekday, int method) noexcept
{
  const int p = WeekPosition(EncodeDate(year, month, 1), firstWeekday);
  const int n = DaysInMonth(year, month) - (7 - p) % 7;
  const int e = n / 7 + (n % 7 != 0 ? 1 : 0);
  switch (method) {
  case 1:
    return e;
  case 2:
    return p != 0 ? e + 1 : e;
  default:
    return 0;
  }
}

} // namespace orv
