#pragma once

// The contexts of every day of one year, made in a single pass. A range of days asks
// for day after day of the same year; stepping the day, weekday and Julian date
// along costs a fraction of decoding each serial on its own, and the table also
// tells each day's position in the year, which the per-year candidate lists of the
// rule sections are indexed by.

#include "engine/datecontext.h"

#include <array>
#include <vector>

namespace orv {

class TYearContexts {
public:
  TYearContexts() = default;
  // The table in use points into the object's own storage.
  TYearContexts(const TYearContexts&) = delete;
  TYearContexts& operator=(const TYearContexts&) = delete;

  /// Makes the table of `year` (1..9999) for `firstWeekday` (1..7) unless it holds
  /// it already.
  void Prepare(int year, int firstWeekday);

  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int FirstSerial() const noexcept { return m_firstSerial; }
  /// 365 or 366; 0 before the first Prepare.
  [[nodiscard]] int DayCount() const noexcept { return m_dayCount; }
  /// Day `index` of the year, 0 = 1 January.
  [[nodiscard]] const TDateContext& Day(int index) const noexcept { return m_table[index]; }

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
      return &m_table[index];
    return FindElsewhere(date, firstWeekday);
  }

private:
  [[nodiscard]] const TDateContext* FindElsewhere(TDateTime date, int firstWeekday);

  int m_year = 0;
  int m_firstWeekday = 0;
  int m_firstSerial = 0;
  int m_dayCount = 0;
  /// The table of the year: one of the shapes below with the year's own fields
  /// written into it, or m_days.
  TDateContext* m_table = nullptr;
  /// A year whose fields are stepped day by day (see Prepare).
  std::vector<TDateContext> m_days;
  /// The tables of the shapes met so far, by ShapeSlot: 2 lengths x 7 weekdays of
  /// 1 January x 7 first weekdays; empty until a year of that shape is asked for.
  std::array<std::vector<TDateContext>, 98> m_shapes;
};

} // namespace orv
