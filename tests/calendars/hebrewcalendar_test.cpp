// The arithmetic Hebrew calendar: the rules every year obeys, over eight centuries.
// (The published dates are checked through the plug-in, in tests/cli.)

#include "calendars/hebrewcalendar.h"

#include <gtest/gtest.h>

namespace orv::calendars {
namespace {

/// 0 = Sunday .. 6 = Saturday; fixed day 1 (1 January of year 1) was a Monday.
int Weekday(TFixed day)
{
  return static_cast<int>(((day % 7) + 7) % 7);
}

TEST(HebrewCalendar, EveryYearKeepsTheRulesOfTheFixedCalendar)
{
  for (int year = 1600; year <= 2400; ++year) {
    const THebrewFeasts f = HebrewFeastsOf(year);
    SCOPED_TRACE(year);
    // "Lo ADU Rosh": Rosh Hashanah never falls on Sunday, Wednesday or Friday.
    const int rosh = Weekday(f.roshHashanah);
    EXPECT_TRUE(rosh != 0 && rosh != 3 && rosh != 5) << rosh;
    // "Lo BaDU Pesach": the first day of Passover never on Monday, Wednesday or Friday.
    const int pesach = Weekday(f.passover);
    EXPECT_TRUE(pesach != 1 && pesach != 3 && pesach != 5) << pesach;
    const int length = HebrewYearLength(f.hebrewYear);
    EXPECT_TRUE((length >= 353 && length <= 355) || (length >= 383 && length <= 385)) << length;
    // Seven leap years in every 19: years 3, 6, 8, 11, 14, 17 and 19 of the cycle.
    const int cycleYear = static_cast<int>((f.hebrewYear - 1) % 19) + 1;
    const bool leap = cycleYear == 3 || cycleYear == 6 || cycleYear == 8 || cycleYear == 11 ||
                      cycleYear == 14 || cycleYear == 17 || cycleYear == 19;
    EXPECT_EQ(length > 355, leap);
    // Yom Kippur never on Friday or Sunday.
    EXPECT_NE(Weekday(f.yomKippur), 5);
    EXPECT_NE(Weekday(f.yomKippur), 0);
    // In these centuries Hanukkah starts between 28 November and 27 December; the
    // calendar drifts against the solar year by about a day in 230 years.
    if (year >= 1900 && year <= 2100) {
      EXPECT_GE(f.hanukkah, FixedFromGregorian(year, 11, 28));
      EXPECT_LE(f.hanukkah, FixedFromGregorian(year, 12, 27));
    }
  }
}

TEST(HebrewCalendar, FixedDaysFromGregorianDates)
{
  EXPECT_EQ(FixedFromGregorian(1, 1, 1), 1);
  EXPECT_EQ(FixedFromGregorian(1, 12, 31), 365);
  EXPECT_EQ(FixedFromGregorian(2000, 3, 1) - FixedFromGregorian(2000, 2, 28), 2) << "2000 was a leap year";
  EXPECT_EQ(FixedFromGregorian(1900, 3, 1) - FixedFromGregorian(1900, 2, 28), 1) << "1900 was not";
  EXPECT_EQ(Weekday(FixedFromGregorian(2025, 9, 23)), 2) << "23 September 2025 was a Tuesday";
}

} // namespace
} // namespace orv::calendars
