#pragma once

// The tabular (arithmetic) Islamic calendar: twelve months of alternately 30 and
// 29 days, Dhu al-Hijjah 30 days in 11 leap years of every 30 (years 2, 5, 7, 10,
// 13, 16, 18, 21, 24, 26 and 29 of the cycle), counted from the civil epoch
// 1 Muharram AH 1 = 16 July 622 (Julian), a Friday; after E. M. Reingold and
// N. Dershowitz, "Calendrical Calculations" (3rd ed., 2008), chapter 6. The
// observed calendar, which waits for the crescent, may differ by a day or two.
// Days are fixed day numbers as in hebrewcalendar.h.

#include "calendars/hebrewcalendar.h"

#include <cstdint>

namespace orv::calendars {

struct TIslamicDate {
  std::int64_t year; // AH; < 1 before the Hijra
  int month;         // [1, 12]: 1 Muharram, 3 Rabi al-Awwal, 9 Ramadan, 10 Shawwal, 12 Dhu al-Hijjah
  int day;           // [1, 30]
};

/// True when Dhu al-Hijjah of `year` has 30 days (355 days in the year, else 354).
[[nodiscard]] bool IsIslamicLeapYear(std::int64_t year) noexcept;

/// The fixed day of a tabular Islamic date (month in [1, 12], day in [1, 30]).
[[nodiscard]] TFixed FixedFromIslamic(std::int64_t year, int month, int day) noexcept;

/// The tabular Islamic date of a fixed day.
[[nodiscard]] TIslamicDate IslamicFromFixed(TFixed day) noexcept;

} // namespace orv::calendars
