// The tabular Islamic calendar: published conversions and the rules of the cycle.

#include "calendars/islamiccalendar.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orv::calendars {
namespace {

struct TSample {
  TFixed fixed;
  int gYear, gMonth, gDay;
  std::int64_t iYear;
  int iMonth, iDay;
};

// E. M. Reingold and N. Dershowitz, "Calendrical Calculations" (3rd ed., 2008),
// Appendix C "Sample Data": R.D. day, Gregorian date and arithmetic Islamic date
// of the 33 sample days.
constexpr TSample kSamples[] = {
    {-214193, -586, 7, 24, -1245, 12, 9}, {-61387, -168, 12, 5, -813, 2, 23},
    {25469, 70, 9, 24, -568, 4, 1},       {49217, 135, 10, 2, -501, 4, 6},
    {171307, 470, 1, 8, -157, 10, 17},    {210155, 576, 5, 20, -47, 6, 3},
    {253427, 694, 11, 10, 75, 7, 13},     {369740, 1013, 4, 25, 403, 10, 5},
    {400085, 1096, 5, 24, 489, 5, 22},    {434355, 1190, 3, 23, 586, 2, 7},
    {452605, 1240, 3, 10, 637, 8, 7},     {470160, 1288, 4, 2, 687, 2, 20},
    {473837, 1298, 4, 27, 697, 7, 7},     {507850, 1391, 6, 12, 793, 7, 1},
    {524156, 1436, 2, 3, 839, 7, 6},      {544676, 1492, 4, 9, 897, 6, 1},
    {567118, 1553, 9, 19, 960, 9, 30},    {569477, 1560, 3, 5, 967, 5, 27},
    {601716, 1648, 6, 10, 1058, 5, 18},   {613424, 1680, 6, 30, 1091, 6, 2},
    {626596, 1716, 7, 24, 1128, 8, 4},    {645554, 1768, 6, 19, 1182, 2, 3},
    {664224, 1819, 8, 2, 1234, 10, 10},   {671401, 1839, 3, 27, 1255, 1, 11},
    {694799, 1903, 4, 19, 1321, 1, 21},   {704424, 1929, 8, 25, 1348, 3, 19},
    {708842, 1941, 9, 29, 1360, 9, 8},    {709409, 1943, 4, 19, 1362, 4, 13},
    {709580, 1943, 10, 7, 1362, 10, 7},   {727274, 1992, 3, 17, 1412, 9, 13},
    {728714, 1996, 2, 25, 1416, 10, 5},   {744313, 2038, 11, 10, 1460, 10, 12},
    {764652, 2094, 7, 18, 1518, 3, 5},
};

TEST(IslamicCalendar, PublishedSampleDaysConvertBothWays)
{
  for (const TSample& s : kSamples) {
    SCOPED_TRACE(s.fixed);
    EXPECT_EQ(FixedFromGregorian(s.gYear, s.gMonth, s.gDay), s.fixed);
    const TIslamicDate d = IslamicFromFixed(s.fixed);
    EXPECT_EQ(d.year, s.iYear);
    EXPECT_EQ(d.month, s.iMonth);
    EXPECT_EQ(d.day, s.iDay);
    EXPECT_EQ(FixedFromIslamic(s.iYear, s.iMonth, s.iDay), s.fixed);
  }
}

TEST(IslamicCalendar, EpochIsFriday16July622Julian)
{
  // 16 July 622 (Julian) is 19 July 622 proleptic Gregorian; fixed day 1 was a Monday.
  const TFixed epoch = FixedFromIslamic(1, 1, 1);
  EXPECT_EQ(epoch, FixedFromGregorian(622, 7, 19));
  EXPECT_EQ(((epoch % 7) + 7) % 7, 5) << "a Friday";
}

TEST(IslamicCalendar, EveryDayOfAd600To2400RoundTripsAndMonthsKeepTheirLengths)
{
  const TFixed first = FixedFromGregorian(600, 1, 1), last = FixedFromGregorian(2400, 12, 31);
  TIslamicDate previous = IslamicFromFixed(first - 1);
  for (TFixed day = first; day <= last; ++day) {
    const TIslamicDate d = IslamicFromFixed(day);
    ASSERT_EQ(FixedFromIslamic(d.year, d.month, d.day), day) << day;
    ASSERT_TRUE(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 30) << day;
    if (d.day == 1) {
      // The month before ended on its last day: 30 in odd months and in Dhu al-Hijjah
      // of a leap year, else 29.
      const bool longMonth =
          previous.month % 2 == 1 || (previous.month == 12 && IsIslamicLeapYear(previous.year));
      ASSERT_EQ(previous.day, longMonth ? 30 : 29) << day;
      ASSERT_EQ(d.month, previous.month % 12 + 1) << day;
      ASSERT_EQ(d.year, previous.month == 12 ? previous.year + 1 : previous.year) << day;
    } else {
      ASSERT_EQ(d.day, previous.day + 1) << day;
      ASSERT_EQ(d.month, previous.month) << day;
    }
    previous = d;
  }
}

TEST(IslamicCalendar, LeapYearsAreTheElevenOfTheThirtyYearCycle)
{
  const int leapYears[] = {2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29};
  for (std::int64_t cycle : {0, 1, 47}) {
    int next = 0;
    for (int y = 1; y <= 30; ++y) {
      const bool leap = next < 11 && leapYears[next] == y;
      if (leap)
        ++next;
      EXPECT_EQ(IsIslamicLeapYear(cycle * 30 + y), leap) << cycle * 30 + y;
      EXPECT_EQ(FixedFromIslamic(cycle * 30 + y + 1, 1, 1) - FixedFromIslamic(cycle * 30 + y, 1, 1),
                leap ? 355 : 354)
          << cycle * 30 + y;
    }
  }
}

} // namespace
} // namespace orv::calendars
