// Chinese New Year from new moons and the Sun, against published tables.

#include "calendars/chinesecalendar.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace orv::calendars {
namespace {

TEST(ChineseCalendar, SolarLongitudeOfMeeusWorkedExample)
{
  // J. Meeus, "Astronomical Algorithms" (2nd ed.), example 25.a: 13 October 1992
  // at 0h TD, apparent longitude 199.90894 degrees (low-accuracy method).
  EXPECT_NEAR(SolarLongitude(2448908.5), 199.90894, 0.0005);
}

TEST(ChineseCalendar, DecemberSolsticesFallOnTheirBeijingDays)
{
  // U.S. Naval Observatory, "Earth's Seasons": the December solstice in UTC, shifted
  // by eight hours to Beijing. 2025's at 23:03 Beijing time leaves an hour's margin.
  struct TCase {
    int year, month, day; // the Beijing day
    const char* utc;
  };
  const TCase cases[] = {
      {2022, 12, 22, "2022-12-21 21:48"},
      {2023, 12, 22, "2023-12-22 03:27"},
      {2024, 12, 21, "2024-12-21 09:20"},
      {2025, 12, 21, "2025-12-21 15:03"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WinterSolstice(c.year), FixedFromGregorian(c.year, c.month, c.day)) << c.utc;
}

TEST(ChineseCalendar, NewYearOf1901To2100MatchesTheHongKongObservatoryTable)
{
  // First day of the first month, from the Hong Kong Observatory's Gregorian-Lunar
  // calendar conversion tables as collected by python-holidays
  // (holidays/calendars/chinese.py, LUNAR_NEW_YEAR_DATES). 2034 follows the leap
  // 11th month of 2033, the year simple rules get wrong.
  const char* const kNewYear[] = {
      "02-19", "02-08", "01-29", "02-16", "02-04", "01-25", "02-13", "02-02", "01-22", "02-10", // 1901
      "01-30", "02-18", "02-06", "01-26", "02-14", "02-04", "01-23", "02-11", "02-01", "02-20", // 1911
      "02-08", "01-28", "02-16", "02-05", "01-24", "02-13", "02-02", "01-23", "02-10", "01-30", // 1921
      "02-17", "02-06", "01-26", "02-14", "02-04", "01-24", "02-11", "01-31", "02-19", "02-08", // 1931
      "01-27", "02-15", "02-05", "01-25", "02-13", "02-02", "01-22", "02-10", "01-29", "02-17", // 1941
      "02-06", "01-27", "02-14", "02-03", "01-24", "02-12", "01-31", "02-18", "02-08", "01-28", // 1951
      "02-15", "02-05", "01-25", "02-13", "02-02", "01-21", "02-09", "01-30", "02-17", "02-06", // 1961
      "01-27", "02-15", "02-03", "01-23", "02-11", "01-31", "02-18", "02-07", "01-28", "02-16", // 1971
      "02-05", "01-25", "02-13", "02-02", "02-20", "02-09", "01-29", "02-17", "02-06", "01-27", // 1981
      "02-15", "02-04", "01-23", "02-10", "01-31", "02-19", "02-07", "01-28", "02-16", "02-05", // 1991
      "01-24", "02-12", "02-01", "01-22", "02-09", "01-29", "02-18", "02-07", "01-26", "02-14", // 2001
      "02-03", "01-23", "02-10", "01-31", "02-19", "02-08", "01-28", "02-16", "02-05", "01-25", // 2011
      "02-12", "02-01", "01-22", "02-10", "01-29", "02-17", "02-06", "01-26", "02-13", "02-03", // 2021
      "01-23", "02-11", "01-31", "02-19", "02-08", "01-28", "02-15", "02-04", "01-24", "02-12", // 2031
      "02-01", "01-22", "02-10", "01-30", "02-17", "02-06", "01-26", "02-14", "02-02", "01-23", // 2041
      "02-11", "02-01", "02-19", "02-08", "01-28", "02-15", "02-04", "01-24", "02-12", "02-02", // 2051
      "01-21", "02-09", "01-29", "02-17", "02-05", "01-26", "02-14", "02-03", "01-23", "02-11", // 2061
      "01-31", "02-19", "02-07", "01-27", "02-15", "02-05", "01-24", "02-12", "02-02", "01-22", // 2071
      "02-09", "01-29", "02-17", "02-06", "01-26", "02-14", "02-03", "01-24", "02-10", "01-30", // 2081
      "02-18", "02-07", "01-27", "02-15", "02-05", "01-25", "02-12", "02-01", "01-21", "02-09", // 2091
  };
  static_assert(std::size(kNewYear) == 200);
  for (int year = 1901; year <= 2100; ++year) {
    int month = 0, day = 0;
    ASSERT_EQ(std::sscanf(kNewYear[year - 1901], "%d-%d", &month, &day), 2);
    EXPECT_EQ(ChineseNewYear(year), FixedFromGregorian(year, month, day)) << year;
  }
}

} // namespace
} // namespace orv::calendars
