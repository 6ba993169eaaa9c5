#pragma once

// The month and day of every day of a year by its place in the year, for a common
// and a leap year: a table lookup where stepping or dividing out the month would
// cost a loop per day.

#include "engine/calendarmath.h"

#include <array>
#include <cstdint>

namespace orv {

struct TMonthDay {
  std::uint8_t month = 0; // [1, 12]
  std::uint8_t day = 0;   // [1, 31]
};

namespace detail {
constexpr std::array<TMonthDay, 366> MakeYearDays(bool leap)
{
  std::array<TMonthDay, 366> days{};
  std::size_t index = 0;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= DaysInMonth(leap ? 2000 : 2001, month); ++day)
      days[index++] = {static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day)};
  return days;
}
inline constexpr std::array<TMonthDay, 366> kCommonYearDays = MakeYearDays(false);
inline constexpr std::array<TMonthDay, 366> kLeapYearDays = MakeYearDays(true);
} // namespace detail

/// Day `index` of a year (0 = 1 January; below 365, or 366 in a leap year).
[[nodiscard]] constexpr TMonthDay MonthDayOfIndex(bool leap, int index) noexcept
{
  return (leap ? detail::kLeapYearDays : detail::kCommonYearDays)[static_cast<std::size_t>(index)];
}

} // namespace orv
