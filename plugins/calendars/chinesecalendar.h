#pragma once

// The Chinese lunisolar calendar's New Year (Spring Festival) and the days of its
// lunar feasts, by the rule of the Chinese calendar since 1645 as given by E. M.
// Reingold and N. Dershowitz, "Calendrical Calculations" (3rd ed., 2008),
// chapter 19: months begin on the day
// of the new moon in Beijing (UTC+8); the month holding the winter solstice is the
// 11th; New Year is the second new moon after the solstice, or the third when a
// leap month falls between (a year of 13 months whose 11th or 12th month holds no
// major solar term); in a solstice-to-solstice year (sui) of 13 months the first
// month without a major term is the leap month, which repeats the number of the
// month before. New moons come from the moon plug-in's astronomy, the Sun's
// longitude from J. Meeus, "Astronomical Algorithms" (2nd ed., 1998), chapter 25.

#include "calendars/hebrewcalendar.h"

#include <cstdint>

namespace orv::calendars {

/// The Sun's apparent geocentric longitude in degrees [0, 360) at a Julian
/// Ephemeris Day; within about 0.01 degree (a quarter of an hour) for 1800-2200.
[[nodiscard]] double SolarLongitude(double jde) noexcept;

/// The fixed day, in Beijing, of the December solstice of Gregorian `year`.
[[nodiscard]] TFixed WinterSolstice(int year) noexcept;

/// The fixed day, in Beijing, of the first new moon on or after fixed day `day`.
[[nodiscard]] TFixed NewMoonOnOrAfter(TFixed day) noexcept;

/// The fixed day, in Beijing (UTC+8), of Qingming in Gregorian `year`: the day the
/// Sun's apparent longitude reaches 15 degrees, the fifth solar term, early April.
[[nodiscard]] TFixed Qingming(int year) noexcept;

/// The fixed day of Chinese New Year in Gregorian `year`; checked for 1901-2100,
/// where the new moons and the Sun are accurate enough. UTC+8 throughout, although
/// Beijing kept local mean time (UTC+7:46) before 1929.
[[nodiscard]] TFixed ChineseNewYear(int year) noexcept;

/// The lunar feasts of Gregorian `year` (same range) as fixed days.
struct TChineseFeasts {
  TFixed newYear;    // 1st day of the 1st month, Spring Festival
  TFixed lantern;    // 15th day of the 1st month
  TFixed dragonBoat; // 5th day of the 5th month (never of a leap 5th month)
  TFixed midAutumn;  // 15th day of the 8th month
  TFixed qingming;   // the solar term, not a lunar date; see Qingming()
};
[[nodiscard]] TChineseFeasts ChineseFeastsOf(int year) noexcept;

} // namespace orv::calendars
