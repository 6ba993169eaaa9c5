#include "engine/yearcontexts.h"

#include "engine/yeardays.h"

#include <array>
#include <cstdint>

namespace orv {

namespace {

/// What a day's place in the year tells of it, for a common and a leap year.
struct TDayShape {
  std::int8_t month;
  std::int8_t day;
  std::int8_t daysInMonth;
  std::int8_t daysInPrevMonth;
  std::int8_t orderFromStart;
  std::int8_t orderFromEnd;
  std::int8_t daysFromWeekOfMonth; // (day - 1) % 7: days since the month's first day's weekday
};

constexpr std::array<TDayShape, 366> MakeDayShapes(bool leap)
{
  std::array<TDayShape, 366> shapes{};
  const int year = leap ? 2000 : 2001;
  std::size_t index = 0;
  for (int month = 1; month <= 12; ++month) {
    const int length = DaysInMonth(year, month);
    for (int day = 1; day <= length; ++day)
      shapes[index++] = {static_cast<std::int8_t>(month),
                         static_cast<std::int8_t>(day),
                         static_cast<std::int8_t>(length),
                         static_cast<std::int8_t>(month == 1 ? 31 : DaysInMonth(year, month - 1)),
                         static_cast<std::int8_t>((day - 1) / 7 + 1),
                         static_cast<std::int8_t>(-((length - day) / 7) - 1),
                         static_cast<std::int8_t>((day - 1) % 7)};
  }
  return shapes;
}

constexpr std::array<TDayShape, 366> kCommonDayShapes = MakeDayShapes(false);
constexpr std::array<TDayShape, 366> kLeapDayShapes = MakeDayShapes(true);

} // namespace

void TYearContexts::Forget() noexcept
{
  for (TDateContext& c : m_days)
    c.serial = kNoDay;
}

void TYearContexts::Prepare(int year, int firstWeekday)
{
  if (year == m_year && firstWeekday == m_firstWeekday)
    return;
  // The full-week shifts depend on the first weekday, which the serial does not tell.
  if (firstWeekday != m_firstWeekday)
    Forget();
  m_facts = MakeYearFacts(year);
  m_year = year;
  m_firstWeekday = firstWeekday;
  m_firstSerial = m_facts.newYearSerial;
  m_dayCount = DaysInYear(year);
  m_newYearPosition = IsoWeekday(m_firstSerial) - 1;
  m_daysInPrevYear = DaysInYear(year - 1);
  m_leap = IsLeapYear(year);
  m_prevLeap = IsLeapYear(year - 1);
  m_nextLeap = IsLeapYear(year + 1);
  // The columns of each month's first and last day in a week row that begins on
  // the first weekday.
  int monthStart = 0;
  for (int month = 1; month <= 12; ++month) {
    const int length = DaysInMonth(year, month);
    const int first = (m_newYearPosition + monthStart + 8 - firstWeekday) % 7;
    m_firstPositions[static_cast<std::size_t>(month)] = static_cast<std::int8_t>(first);
    m_lastPositions[static_cast<std::size_t>(month)] = static_cast<std::int8_t>((first + length - 1) % 7);
    monthStart += length;
  }
  // Some century years' Julian offset grows on 1 March, and the first and last
  // year have no calendar year beside them: their Julian dates are decoded.
  m_simpleJulian =
      m_facts.julianEarlyUntil == std::numeric_limits<int>::min() && year > kMinYear && year < kMaxYear;
}

void TYearContexts::Fill(TDateContext& c, int index) const noexcept
{
  const int serial = m_firstSerial + index;
  const TDayShape& shape = (m_leap ? kLeapDayShapes : kCommonDayShapes)[static_cast<std::size_t>(index)];
  c.date = serial;
  c.serial = serial;
  c.year = m_year;
  c.month = shape.month;
  c.day = shape.day;
  c.dayOfYear = index + 1;
  c.daysInYear = m_dayCount;
  c.daysInPrevYear = m_daysInPrevYear;
  c.daysInMonth = shape.daysInMonth;
  c.daysInPrevMonth = shape.daysInPrevMonth;
  c.orderFromStart = shape.orderFromStart;
  c.orderFromEnd = shape.orderFromEnd;
  c.firstWeekday = m_firstWeekday;
  // The same arithmetic as FullWeekShift, with the month's first and last day's
  // columns known; the day's column is the first day's moved on by the days
  // between them, and the weekday follows from the column.
  const auto month = static_cast<std::size_t>(shape.month);
  const int firstPosition = m_firstPositions[month], lastPosition = m_lastPositions[month];
  int position = firstPosition + shape.daysFromWeekOfMonth;
  position -= position >= 7 ? 7 : 0;
  int weekday = position + m_firstWeekday;
  weekday -= weekday > 7 ? 7 : 0;
  c.weekday = weekday;
  c.fullShiftStart = firstPosition != 0 && position >= firstPosition ? 1 : 0;
  c.fullShiftEnd = lastPosition != 6 && lastPosition >= position ? -1 : 0;
  c.orthodoxOffset = serial - m_facts.orthodoxSerial;
  c.catholicOffset = serial - m_facts.catholicSerial;
  if (m_simpleJulian) {
    const int julianIndex = index - m_facts.julianOffset;
    const TMonthDay julian = julianIndex < 0 ? MonthDayOfIndex(m_prevLeap, julianIndex + m_daysInPrevYear)
                             : julianIndex >= m_dayCount
                                 ? MonthDayOfIndex(m_nextLeap, julianIndex - m_dayCount)
                                 : MonthDayOfIndex(m_leap, julianIndex);
    c.julianDay = julian.day;
    c.julianMonth = julian.month;
  } else {
    const int offset = m_facts.julianOffset - (serial <= m_facts.julianEarlyUntil ? 1 : 0);
    const TYmd julian = DecodeDate(serial - offset);
    c.julianDay = julian.day;
    c.julianMonth = julian.month;
  }
}

const TDateContext* TYearContexts::FindElsewhere(TDateTime date, int firstWeekday)
{
  const int serial = DayNumber(date);
  if (static_cast<TDateTime>(serial) != date || serial < kMinSerial || serial > kMaxSerial)
    return nullptr;
  Prepare(YearOf(date), firstWeekday);
  return &Day(serial - m_firstSerial);
}

} // namespace orv
