// The Moon's phases against the worked examples of the method's source and against
// published almanac times, and their spacing over 1900-2100.

#include "moon/moonphases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace orv::moon {
namespace {

constexpr double kUnixEpochJd = 2440587.5;

/// Seconds since 1970 of a UTC date and time (days from civil, H. Hinnant).
std::int64_t UnixTime(int y, int m, int d, int hour, int minute)
{
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - static_cast<int>(era * 400);
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t days = era * 146097 + doe - 719468;
  return days * 86400 + hour * 3600 + minute * 60;
}

TEST(MoonPhases, WorkedExamplesOfMeeus)
{
  // J. Meeus, Astronomical Algorithms, 2nd ed., example 49.a: the new moon of
  // February 1977, k = -283, JDE 2443192.65118 (18 February 1977, 3h37m TD);
  // example 49.b: the first last quarter of 2044, k = 544.75, JDE 2467636.49186.
  EXPECT_NEAR(PhaseJde(-283, TPhase::New), 2443192.65118, 0.00002);
  EXPECT_NEAR(PhaseJde(544, TPhase::LastQuarter), 2467636.49186, 0.00002);
}

TEST(MoonPhases, FullMoonsOf2025MatchTheAlmanacToTheMinute)
{
  // US Naval Observatory, "Phases of the Moon 2025" (aa.usno.navy.mil), UTC,
  // rounded to the minute; the same times as timeanddate.com's 2025 table.
  struct Row {
    int month, day, hour, minute;
  };
  const Row published[] = {{1, 13, 22, 27}, {2, 12, 13, 53}, {3, 14, 6, 55},  {4, 13, 0, 22},
                           {5, 12, 16, 56}, {6, 11, 7, 44},  {7, 10, 20, 37}, {8, 9, 7, 55},
                           {9, 7, 18, 9},   {10, 7, 3, 48},  {11, 5, 13, 19}, {12, 4, 23, 14}};
  std::int64_t k = LunationNear(2025.0);
  for (const Row& row : published) {
    const std::int64_t expected = UnixTime(2025, row.month, row.day, row.hour, row.minute);
    while (PhaseUnixTime(k, TPhase::Full) < expected - 15 * 86400)
      ++k;
    EXPECT_NEAR(static_cast<double>(PhaseUnixTime(k, TPhase::Full)), static_cast<double>(expected), 90.0)
        << "2025-" << row.month << "-" << row.day;
  }
}

TEST(MoonPhases, PhasesFollowEachOtherEvery6To9DaysFrom1900To2100)
{
  // The quarters of a synodic month of 29.27 to 29.83 days are never shorter than
  // about 6.5 or longer than about 8.3 days; a wrong sign in a term breaks this.
  const std::int64_t first = LunationNear(1900.0), last = LunationNear(2100.0);
  double previous = PhaseJde(first, TPhase::New);
  double shortest = 99, longest = 0;
  for (std::int64_t k = first; k <= last; ++k) {
    for (int p = k == first ? 1 : 0; p < 4; ++p) {
      const double jde = PhaseJde(k, static_cast<TPhase>(p));
      shortest = std::min(shortest, jde - previous);
      longest = std::max(longest, jde - previous);
      previous = jde;
    }
  }
  EXPECT_GT(shortest, 6.0);
  EXPECT_LT(longest, 9.0);
  EXPECT_GT(last - first, 2470) << "two centuries of lunations";
}

TEST(MoonPhases, DeltaTFollowsTheObservedValues)
{
  // Observed ΔT (IERS): 1900 -2.7 s, 1950 29.1 s, 2000 63.8 s, 2020 69.4 s.
  EXPECT_NEAR(DeltaTSeconds(1900.0), -2.7, 1.0);
  EXPECT_NEAR(DeltaTSeconds(1950.0), 29.1, 1.0);
  EXPECT_NEAR(DeltaTSeconds(2000.0), 63.8, 1.0);
  EXPECT_NEAR(DeltaTSeconds(2020.0), 69.4, 4.0); // the polynomial runs a few seconds high since 2010
}

} // namespace
} // namespace orv::moon
