#include "engine/yearcontexts.h"

namespace orv {

namespace {

/// Fills the contexts of every day of `year` from `c` on; without `kShape` the
/// fields that depend only on the year's length and the first weekday are left as
/// they are.
template <bool kShape> void FillDays(TDateContext* c, int year, int firstWeekday, const TYearFacts facts)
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
      if constexpr (kShape) {
        c->month = month;
        c->day = day;
        c->dayOfYear = dayOfYear;
        c->daysInYear = daysInYear;
        c->daysInMonth = daysInMonth;
        c->daysInPrevMonth = daysInPrevMonth;
        c->orderFromStart = orderFromStart;
        c->orderFromEnd = orderFromEnd;
        c->firstWeekday = firstWeekday;
      }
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

} // namespace

void TYearContexts::Prepare(int year, int firstWeekday)
{
  if (year == m_year && firstWeekday == m_firstWeekday && !m_days.empty())
    return;
  // A year of the table's length with the same first weekday has the same months,
  // days of the year and weeks of the month on every day: only the fields that
  // move with the year are written again. A long range steps from year to year,
  // and three steps of four keep the length.
  const bool sameShape =
      static_cast<int>(m_days.size()) == DaysInYear(year) && firstWeekday == m_firstWeekday;
  const TYearFacts facts = MakeYearFacts(year);
  m_days.resize(static_cast<std::size_t>(DaysInYear(year)));
  m_year = year;
  m_firstWeekday = firstWeekday;
  m_firstSerial = facts.newYearSerial;
  if (sameShape)
    FillDays<false>(m_days.data(), year, firstWeekday, facts);
  else
    FillDays<true>(m_days.data(), year, firstWeekday, facts);
}

const TDateContext* TYearContexts::FindElsewhere(TDateTime date, int firstWeekday)
{
  const int serial = DayNumber(date);
  if (static_cast<TDateTime>(serial) != date || serial < kMinSerial || serial > kMaxSerial)
    return nullptr;
  Prepare(YearOf(date), firstWeekday);
  return &m_days[static_cast<std::size_t>(serial - m_firstSerial)];
}

} // namespace orv
