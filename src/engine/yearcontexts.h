#pragma once

// The contexts of the days of one year, each made the first time it is asked for.
// A range of days asks for day after day of the same year; the year's facts
// (Easter, the Julian offset, the weekday of 1 January) are worked out once, and a
// day's context is then a few table lookups instead of decoding its serial. The
// table also tells each day's position in the year, which the per-year candidate
// lists of the rule sections are indexed by.

#include "engine/datecontext.h"

#include <array>
#include <cstdint>
#include <limits>

namespace orv {

class TYearContexts {
public:
  TYearContexts() { Forget(); }
  // Callers keep pointers into the table between calls.
  TYearContexts(const TYearContexts&) = delete;
  TYearContexts& operator=(const TYearContexts&) = delete;

  /// Makes `year` (1..9999) with `firstWeekday` (1..7) the table's year unless it
  /// is already.
  void Prepare(int year, int firstWeekday);

  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int FirstSerial() const noexcept { return m_firstSerial; }
  /// 365 or 366; 0 before the first Prepare.
  [[nodiscard]] int DayCount() const noexcept { return m_dayCount; }
  /// Day `index` of the year, 0 = 1 January.
  [[nodiscard]] const TDateContext& Day(int index) const noexcept
  {
    // A place holds the day of the last year that asked for it: the serial names
    // one day only, so it tells whether that is this year's.
    TDateContext& c = m_days[static_cast<std::size_t>(index)];
    if (c.serial != m_firstSerial + index)
      Fill(c, index);
    return c;
  }

  /// The context of `date` when it is a whole day of years 1..9999, from the table
  /// of its year (made first when it is another year or first weekday); null for a
  /// serial with a time of day or out of range, which callers decode themselves.
  [[nodiscard]] const TDateContext* Find(TDateTime date, int firstWeekday)
  {
    const int serial = DayNumber(date);
    const int index = serial - m_firstSerial;
    // The usual case first: a whole day of the table's year.
    if (index >= 0 && index < DayCount() && firstWeekday == m_firstWeekday &&
        static_cast<TDateTime>(serial) == date)
      return &Day(index);
    return FindElsewhere(date, firstWeekday);
  }

  /// The place of `date` in its year as Find takes it, making that year the
  /// table's, without making the day's context; -1 where Find gives null.
  [[nodiscard]] int IndexOf(TDateTime date, int firstWeekday)
  {
    const int serial = DayNumber(date);
    const int index = serial - m_firstSerial;
    if (index >= 0 && index < DayCount() && firstWeekday == m_firstWeekday &&
        static_cast<TDateTime>(serial) == date)
      return index;
    const TDateContext* c = FindElsewhere(date, firstWeekday);
    return c ? c->dayOfYear - 1 : -1;
  }

private:
  [[nodiscard]] const TDateContext* FindElsewhere(TDateTime date, int firstWeekday);
  /// Writes the context of day `index` of the year into `c`.
  void Fill(TDateContext& c, int index) const noexcept;
  /// Marks every place as holding no day.
  void Forget() noexcept;

  /// No day has this serial, so a place holding it is never taken for one.
  static constexpr int kNoDay = std::numeric_limits<int>::min();

  int m_year = 0;
  int m_firstWeekday = 0;
  int m_firstSerial = 0; // with m_dayCount 0, no serial is in the table
  int m_dayCount = 0;
  TYearFacts m_facts;
  // Worked out with the year for every day's context.
  int m_newYearPosition = 0; // ISO weekday of 1 January - 1
  int m_daysInPrevYear = 0;
  bool m_leap = false;
  bool m_prevLeap = false;
  bool m_nextLeap = false;
  /// The Julian offset is one value all year and the years beside are calendar
  /// years, so a Julian date is the Gregorian one `offset` places earlier in this
  /// year or the one beside (see Fill).
  bool m_simpleJulian = false;
  /// Columns (0..6) of each month's first and last day, by month 1..12.
  std::array<std::int8_t, 13> m_firstPositions{};
  std::array<std::int8_t, 13> m_lastPositions{};
  mutable std::array<TDateContext, 366> m_days;
};

} // namespace orv
