// Qingming, the day the Sun's apparent longitude reaches 15 degrees in Beijing time.

#include "calendars/chinesecalendar.h"

#include <gtest/gtest.h>

#include <string_view>

namespace orv::calendars {
namespace {

TEST(Qingming, DaysOf1950To2050InBeijing)
{
  // The April day of Qingming in Beijing (UTC+8), one digit a year from 1950. The
  // table was computed with PyEphem 4.1 (the full VSOP87 theory of the Sun, with
  // nutation and aberration, Debian's python3-ephem) by solving for the instant of
  // 15 degrees; it agrees with every published date at hand: the Hong Kong
  // Observatory's 2024 (4 April 15:02) and 2025 (4 April 20:48) solar-term times,
  // the Ching Ming holidays of the Hong Kong government gazette 2006-2024 (as
  // python-holidays tests them), and the Sundays whose holiday the gazette moved to
  // the Monday in 1970, 1976, 1981, 1987, 1998, 2004, 2015 and 2021.
  //
  // Only near midnight could the low-accuracy solar longitude (Meeus ch. 25, within
  // about a quarter of an hour) part from the table: 1976's term came at 23:46
  // Beijing time on 4 April, 14 minutes before midnight, and still falls on its day
  // here; every other year is at least 28 minutes from midnight. The sources agree
  // on every year, so none is left out.
  constexpr std::string_view kAprilDay = "5555555555" // 1950-1959
                                         "5555555555" // 1960-1969
                                         "5555554555" // 1970-1979
                                         "4555455545" // 1980-1989
                                         "5545554555" // 1990-1999
                                         "4555455544" // 2000-2009
                                         "5544554455" // 2010-2019
                                         "4455445544" // 2020-2029
                                         "5544554455" // 2030-2039
                                         "4445444544" // 2040-2049
                                         "4";         // 2050
  static_assert(kAprilDay.size() == 101);
  for (int year = 1950; year <= 2050; ++year) {
    SCOPED_TRACE(year);
    const int day = kAprilDay[static_cast<std::size_t>(year - 1950)] - '0';
    EXPECT_EQ(Qingming(year), FixedFromGregorian(year, 4, day));
  }
}

TEST(Qingming, IsAmongTheYearsFeasts)
{
  for (int year : {1901, 2000, 2025, 2100})
    EXPECT_EQ(ChineseFeastsOf(year).qingming, Qingming(year)) << year;
}

} // namespace
} // namespace orv::calendars
