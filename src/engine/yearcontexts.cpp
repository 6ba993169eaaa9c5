#include "engine/yearcontexts.h"

#include "engine/yeardays.h"

#include <limits>

namespace orv {

namespace {

/// Fills the contexts of every day of `year` from `c` on, stepping each field
/// along with the day.
void FillDays(TDateContext* c, int year, int firstWeekday, const TYearFacts facts)
{
  const int daysInYear = DaysInYear(year);
  const int daysInPrevYear = DaysInYear(year - 1);

  int serial = facts.newYearSerial;
  int weekday = IsoWeekday(serial);
  int julianOffset = 0;
  TYmd julian{};
  int julianMonthLength = 0; // of julian.month in julian.year
  bool julianKnown = false;
  int dayOfYear = 1;
  for (int month = 1; month <= 12; ++month) {
    const int daysInMonth = DaysInMonth(year, month);
    const int daysInPrevMonth = month == 1 ? 31 : DaysInMonth(year, month - 1);
    // Week positions of the month's first and last day, for the full-week shifts.
    const int firstPosition = WeekPosition(serial, firstWeekday);
    const int lastPosition = (firstPosition + daysInMonth - 1) % 7;
    // Stepped along with the day instead of divided out for each one.
    int position = firstPosition; // [0, 6]
    int orderFromStart = 1;
    int daysToOrderChange = 7; // days left before the order from the start grows
    int orderFromEnd = -((daysInMonth - 1) / 7) - 1;
    int daysToEndOrderChange = (daysInMonth - 1) % 7 + 1; // before it grows towards -1
    for (int day = 1; day <= daysInMonth; ++day, ++serial, ++c, ++dayOfYear) {
      c->date = serial;
      c->serial = serial;
      c->year = year;
      c->weekday = weekday;
      c->daysInPrevYear = daysInPrevYear;
      c->month = month;
      c->day = day;
      c->dayOfYear = dayOfYear;
      c->daysInYear = daysInYear;
      c->daysInMonth = daysInMonth;
      c->daysInPrevMonth = daysInPrevMonth;
      c->orderFromStart = orderFromStart;
      c->orderFromEnd = orderFromEnd;
      c->firstWeekday = firstWeekday;
      c->fullShiftStart = firstPosition != 0 && position >= firstPosition ? 1 : 0;
      c->fullShiftEnd = lastPosition != 6 && lastPosition >= position ? -1 : 0;
      c->orthodoxOffset = serial - facts.orthodoxSerial;
      c->catholicOffset = serial - facts.catholicSerial;
      // The Julian date moves on with the Gregorian one except where the offset
      // between them grows (1 March of some century years): decoded afresh there.
      const int offset = facts.julianOffset - (serial <= facts.julianEarlyUntil ? 1 : 0);
      if (!julianKnown || offset != julianOffset) {
        julian = DecodeDate(serial - offset);
        julianMonthLength = DaysInMonth(julian.year, julian.month);
        julianOffset = offset;
        julianKnown = true;
      } else if (++julian.day > julianMonthLength) {
        julian.day = 1;
        if (++julian.month > 12) {
          julian.month = 1;
          ++julian.year;
        }
        julianMonthLength = DaysInMonth(julian.year, julian.month);
      }
      c->julianDay = julian.day;
      c->julianMonth = julian.month;
      weekday = weekday == 7 ? 1 : weekday + 1;
      position = position == 6 ? 0 : position + 1;
      if (--daysToOrderChange == 0) {
        ++orderFromStart;
        daysToOrderChange = 7;
      }
      if (--daysToEndOrderChange == 0) {
        ++orderFromEnd;
        daysToEndOrderChange = 7;
      }
    }
  }
}

/// Writes the fields of `year`'s days that move with the year into a table whose
/// other fields (its shape) are right already. Only for a year whose Julian offset
/// is one value throughout and whose neighbours are years of the calendar: the
/// Julian day and month are then those of the day `offset` places earlier, which
/// may fall into the year before or after.
void FillYearFields(TDateContext* c, int year, const TYearFacts& facts)
{
  const int days = DaysInYear(year);
  const int daysInPrevYear = DaysInYear(year - 1);
  const bool leap = IsLeapYear(year);
  for (int i = 0; i < days; ++i, ++c) {
    const int serial = facts.newYearSerial + i;
    c->date = serial;
    c->serial = serial;
    c->year = year;
    c->daysInPrevYear = daysInPrevYear;
    c->orthodoxOffset = serial - facts.orthodoxSerial;
    c->catholicOffset = serial - facts.catholicSerial;
    const int julianIndex = i - facts.julianOffset;
    const TMonthDay julian = julianIndex < 0
                                 ? MonthDayOfIndex(IsLeapYear(year - 1), julianIndex + daysInPrevYear)
                             : julianIndex >= days ? MonthDayOfIndex(IsLeapYear(year + 1), julianIndex - days)
                                                   : MonthDayOfIndex(leap, julianIndex);
    c->julianDay = julian.day;
    c->julianMonth = julian.month;
  }
}

/// Where the shape of a year lives among the cached ones: its length, the weekday
/// of 1 January and the first weekday of the week decide every field of it.
std::size_t ShapeSlot(bool leap, int newYearWeekday, int firstWeekday)
{
  return (static_cast<std::size_t>(leap) * 7 + static_cast<std::size_t>(newYearWeekday - 1)) * 7 +
         static_cast<std::size_t>(firstWeekday - 1);
}

} // namespace

void TYearContexts::Prepare(int year, int firstWeekday)
{
  if (year == m_year && firstWeekday == m_firstWeekday && m_table)
    return;
  const TYearFacts facts = MakeYearFacts(year);
  m_year = year;
  m_firstWeekday = firstWeekday;
  m_firstSerial = facts.newYearSerial;
  m_dayCount = DaysInYear(year);
  // The months, days of the year, weeks of the month and weekdays of a year are
  // those of every year of its length starting on the same weekday: fourteen
  // shapes a first weekday. A long range steps through them over and over, so each
  // shape keeps a table of its own, made once, into which only the fields that
  // move with the year are written. The Julian fields of a year whose offset grows
  // on 1 March (some century years) and of the first and last year are stepped day
  // by day instead, in a table of their own.
  const bool simpleJulian =
      facts.julianEarlyUntil == std::numeric_limits<int>::min() && year > kMinYear && year < kMaxYear;
  if (!simpleJulian) {
    m_days.resize(static_cast<std::size_t>(m_dayCount));
    FillDays(m_days.data(), year, firstWeekday, facts);
    m_table = m_days.data();
    return;
  }
  std::vector<TDateContext>& shape =
      m_shapes[ShapeSlot(IsLeapYear(year), IsoWeekday(facts.newYearSerial), firstWeekday)];
  if (shape.empty()) {
    shape.resize(static_cast<std::size_t>(m_dayCount));
    FillDays(shape.data(), year, firstWeekday, facts);
  } else {
    FillYearFields(shape.data(), year, facts);
  }
  m_table = shape.data();
}

const TDateContext* TYearContexts::FindElsewhere(TDateTime date, int firstWeekday)
{
  const int serial = DayNumber(date);
  if (static_cast<TDateTime>(serial) != date || serial < kMinSerial || serial > kMaxSerial)
    return nullptr;
  Prepare(YearOf(date), firstWeekday);
  return &m_table[serial - m_firstSerial];
}

} // namespace orv
