#pragma once

// The arithmetic Hebrew calendar: the day of Rosh Hashanah from the molad of
// Tishrei and the four postponements (dehiyyot), after E. M. Reingold and
// N. Dershowitz, "Calendrical Calculations" (3rd ed., 2008), chapter 8. Days are
// counted as "fixed" day numbers: 1 = 1 January of year 1 (proleptic Gregorian).

#include <cstdint>

namespace orv::calendars {

using TFixed = std::int64_t;

/// The fixed day of a proleptic Gregorian date.
[[nodiscard]] TFixed FixedFromGregorian(int year, int month, int day) noexcept;

/// The fixed day of 1 Tishrei of Hebrew year `year` (Anno Mundi, >= 2).
[[nodiscard]] TFixed HebrewNewYear(std::int64_t year) noexcept;

/// The days of Hebrew year `year`: 353, 354 or 355, or 383, 384 or 385 in a leap year.
[[nodiscard]] int HebrewYearLength(std::int64_t year) noexcept;

/// The feasts in Gregorian year `year` (1..9999) as fixed days.
struct THebrewFeasts {
  std::int64_t hebrewYear; // the year Rosh Hashanah begins
  TFixed roshHashanah;     // 1 Tishrei, autumn
  TFixed yomKippur;        // 10 Tishrei
  TFixed passover;         // 15 Nisan, spring (of the Hebrew year before)
  TFixed hanukkah;         // 25 Kislev, first of eight days, November or December
};
[[nodiscard]] THebrewFeasts HebrewFeastsOf(int gregorianYear) noexcept;

} // namespace orv::calendars
