#include "calendars/hebrewcalendar.h"

namespace orv::calendars {
namespace {

/// 1 Tishrei AM 1: 7 October 3761 BCE (Julian).
constexpr TFixed kHebrewEpoch = -1373427;
/// Hebrew year = Gregorian year + this, from Rosh Hashanah on.
constexpr int kAnnoMundiOffset = 3761;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept
{
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr std::int64_t Mod(std::int64_t a, std::int64_t b) noexcept
{
  return a - b * FloorDiv(a, b);
}

/// Days from the epoch to the molad of Tishrei of `year`, with the postponement
/// that keeps Rosh Hashanah off Sunday, Wednesday and Friday.
std::int64_t ElapsedDays(std::int64_t year) noexcept
{
  const std::int64_t months = FloorDiv(235 * year - 234, 19); // months since the epoch
  const std::int64_t parts = 12084 + 13753 * months;          // 1080 parts an hour
  std::int64_t days = 29 * months + FloorDiv(parts, 25920);
  if (Mod(3 * (days + 1), 7) < 3)
    ++days;
  return days;
}

/// The two remaining postponements, which keep every year 353-355 or 383-385 days long.
int YearLengthCorrection(std::int64_t year) noexcept
{
  const std::int64_t ny0 = ElapsedDays(year - 1), ny1 = ElapsedDays(year), ny2 = ElapsedDays(year + 1);
  if (ny2 - ny1 == 356)
    return 2;
  if (ny1 - ny0 == 382)
    return 1;
  return 0;
}

} // namespace

TFixed FixedFromGregorian(int year, int month, int day) noexcept
{
  const std::int64_t y = year - 1;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) + FloorDiv(367 * month - 362, 12) +
         (month <= 2 ? 0
          : leap     ? -1
                     : -2) +
         day;
}

TFixed HebrewNewYear(std::int64_t year) noexcept
{
  return kHebrewEpoch + ElapsedDays(year) + YearLengthCorrection(year);
}

int HebrewYearLength(std::int64_t year) noexcept
{
  return static_cast<int>(HebrewNewYear(year + 1) - HebrewNewYear(year));
}

THebrewFeasts HebrewFeastsOf(int gregorianYear) noexcept
{
  THebrewFeasts f{};
  f.hebrewYear = gregorianYear + kAnnoMundiOffset;
  f.roshHashanah = HebrewNewYear(f.hebrewYear);
  f.yomKippur = f.roshHashanah + 9;
  // Nisan 30, Iyar 29, Sivan 30, Tammuz 29, Av 30 and Elul 29 days never change:
  // 15 Nisan is always 163 days before the next Rosh Hashanah.
  f.passover = f.roshHashanah - 163;
  // Tishrei has 30 days; Heshvan 30 in a "complete" year (355 or 385 days), else 29.
  const bool longHeshvan = HebrewYearLength(f.hebrewYear) % 10 == 5;
  f.hanukkah = f.roshHashanah + 30 + (longHeshvan ? 30 : 29) + 24;
  return f;
}

} // namespace orv::calendars
