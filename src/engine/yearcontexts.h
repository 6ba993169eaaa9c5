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
  // The table in use lies in one of the object's own layouts.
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
  [[nodiscard]] const TDateContext& Day(int index) const noexcept { return m_days[index]; }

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
      return &m_days[index];
    return FindElsewhere(date, firstWeekday);
  }

private:
  [[nodiscard]] const TDateContext* FindElsewhere(TDateTime date, int firstWeekday);

  /// Fills `days` for `year` from nothing.
  static void Make(int year, int firstWeekday, const TYearFacts& facts, std::vector<TDateContext>& days);
  /// Fills the fields of `days` that differ between years of the same layout.
  static void Patch(int year, const TYearFacts& facts, std::vector<TDateContext>& days);

  int m_year = 0;
  int m_firstWeekday = 0;
  int m_firstSerial = 0;
  // Every year is one of 14 layouts (leap or not, the weekday of 1 January), which
  // fix each day's month, day, weekday and week orders. Each layout keeps its own
  // table, made for m_layoutFirstWeekday; a year takes its layout's table and
  // rewrites only the fields that differ between years, instead of stepping all
  // of them again. A range of years soon meets each layout.
  std::array<std::vector<TDateContext>, 14> m_layouts;
  int m_layoutFirstWeekday = 0;
  const TDateContext* m_days = nullptr; // the table of m_year: one of m_layouts
  int m_dayCount = 0;
};

} // namespace orv
