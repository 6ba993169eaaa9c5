#include "engine/calendarmath.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CalendarMath, SerialEpochAndLimits)
{
  // Serial 0 is 30 December 1899; the limits are those of years 1 and 9999.
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2016, 1, 1), 42370); // as spreadsheet programs count it
  EXPECT_EQ(EncodeDate(1, 1, 1), kMinSerial);
  EXPECT_EQ(EncodeDate(9999, 12, 31), kMaxSerial);
  EXPECT_EQ(IsoWeekday(0), 6); // a Saturday
}

TEST(CalendarMath, EveryDayOfYears1To9999RoundTrips)
{
  int serial = kMinSerial;
  int weekday = IsoWeekday(kMinSerial);
  for (int y = kMinYear; y <= kMaxYear; ++y)
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DaysInMonth(y, m); ++d, ++serial) {
        ASSERT_EQ(EncodeDate(y, m, d), serial) << y << '-' << m << '-' << d;
        ASSERT_EQ(DecodeDate(serial), (TYmd{y, m, d}));
        ASSERT_EQ(IsoWeekday(serial), weekday);
        weekday = weekday % 7 + 1;
      }
  EXPECT_EQ(serial - 1, kMaxSerial);
}

TEST(CalendarMath, TryEncodeRejectsDaysThatDoNotExist)
{
  struct Case {
    int y, m, d;
    bool ok;
  };
  const Case cases[] = {
      {2016, 2, 29, true},  {2015, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
      {2016, 4, 31, false}, {0, 1, 1, false},     {10000, 1, 1, false}, {2016, 13, 1, false},
      {2016, 0, 1, false},  {2016, 1, 0, false},  {9999, 12, 31, true}, {1, 1, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TryEncodeDate(c.y, c.m, c.d).has_value(), c.ok) << c.y << '-' << c.m << '-' << c.d;
}

TEST(CalendarMath, MonthAndYearLengths)
{
  EXPECT_EQ(DaysInMonth(2016, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2016, 4), 30);
  EXPECT_EQ(DaysInYear(2000), 366);
  EXPECT_EQ(DaysInYear(1900), 365);
  EXPECT_EQ(DayOfYear(EncodeDate(2016, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(EncodeDate(2015, 1, 1)), 1);
}

TEST(CalendarMath, WeekdayOrders)
{
  const TDateTime jan31 = EncodeDate(2016, 1, 31);
  EXPECT_EQ(WeekOrderInMonth(jan31, true), 5);
  EXPECT_EQ(WeekOrderInMonth(jan31, false), -1);
  EXPECT_EQ(WeekOrderInMonth(EncodeDate(2016, 1, 24), false), -2);
  EXPECT_EQ(WeekOrderInMonth(EncodeDate(2016, 1, 1), true), 1);
}

TEST(CalendarMath, NthWeekdayOfMonth)
{
  struct Case {
    int weekday, order, year, month, expected;
  };
  const Case cases[] = {
      {1, 5, 2016, 2, 29},  // February 2016 starts on a Monday and has 29 days
      {2, 5, 2016, 2, 0},   // no fifth Tuesday there
      {7, -1, 2016, 1, 31}, // last Sunday of January 2016
      {7, -5, 2016, 1, 3},  {7, -6, 2016, 1, 0}, {1, 0, 2016, 1, 0}, // order 0 never exists
      {4, 4, 2025, 11, 27},                                          // US Thanksgiving 2025
      {1, -1, 2025, 5, 26},                                          // last Monday of May 2025
      {1, 6, 2016, 2, 0},   {0, 1, 2016, 2, 0},  {8, 1, 2016, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NthWeekdayOfMonth(c.weekday, c.order, c.year, c.month), c.expected)
        << c.weekday << ' ' << c.order << ' ' << c.year << '-' << c.month;
}

TEST(CalendarMath, FullWeekShift)
{
  // June 2016 begins on a Wednesday and ends on a Thursday.
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 6, 1), true, 1), 1);    // Wednesday, already in week 1
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 6, 6), true, 1), 0);    // Monday: first one is in a full week
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 6, 30), false, 1), -1); // Thursday in the last, partial week
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 6, 24), false, 1), 0);  // Friday: not in the partial week
  // A month that begins on the first weekday never shifts from the start.
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 2, 3), true, 1), 0);
  // With Sunday first, 1 June 2016 (Wednesday) sits in column 3.
  EXPECT_EQ(FullWeekShift(EncodeDate(2016, 6, 1), true, 7), 1);
}

TEST(CalendarMath, Easter)
{
  struct Case {
    int year;
    TYmd orthodox, catholic;
  };
  const Case cases[] = {
      {2016, {2016, 5, 1}, {2016, 3, 27}},  {2024, {2024, 5, 5}, {2024, 3, 31}},
      {2010, {2010, 4, 4}, {2010, 4, 4}},   {2011, {2011, 4, 24}, {2011, 4, 24}},
      {2017, {2017, 4, 16}, {2017, 4, 16}}, {2025, {2025, 4, 20}, {2025, 4, 20}},
      {2026, {2026, 4, 12}, {2026, 4, 5}},  {1900, {1900, 4, 22}, {1900, 4, 15}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeDate(OrthodoxEaster(c.year)), c.orthodox) << c.year;
    EXPECT_EQ(DecodeDate(CatholicEaster(c.year)), c.catholic) << c.year;
  }
  // Catholic Easter is always a Sunday between 22 March and 25 April.
  for (int y = 1583; y <= kMaxYear; ++y) {
    const TDateTime e = CatholicEaster(y);
    ASSERT_EQ(IsoWeekday(e), 7) << y;
    ASSERT_GE(e, EncodeDate(y, 3, 22)) << y;
    ASSERT_LE(e, EncodeDate(y, 4, 25)) << y;
    ASSERT_EQ(IsoWeekday(OrthodoxEaster(y)), 7) << y;
  }
}

TEST(CalendarMath, JulianOffset)
{
  EXPECT_EQ(JulianOffset(EncodeDate(2016, 6, 1)), 13);
  EXPECT_EQ(JulianOffset(EncodeDate(1900, 2, 28)), 12);
  EXPECT_EQ(JulianOffset(EncodeDate(1900, 3, 1)), 13);
  EXPECT_EQ(JulianOffset(EncodeDate(2100, 3, 1)), 14);
  EXPECT_EQ(JulianOffset(EncodeDate(2000, 2, 28)), 13);
  // Christmas by the Julian calendar falls on 7 January.
  EXPECT_EQ(DecodeDate(JulianDate(EncodeDate(2016, 1, 7))), (TYmd{2015, 12, 25}));
}

TEST(CalendarMath, DayAndWeekDistances)
{
  EXPECT_EQ(DaysBetween(EncodeDate(2016, 1, 1), EncodeDate(2016, 12, 31)), 365);
  EXPECT_EQ(DaysBetween(EncodeDate(2016, 12, 31), EncodeDate(2016, 1, 1)), 365);
  EXPECT_EQ(DaysBetween(10.0, 12.75), 2);
  EXPECT_EQ(WeeksBetween(EncodeDate(2016, 1, 1), EncodeDate(2016, 1, 14)), 1);
  EXPECT_EQ(WeeksBetween(EncodeDate(2016, 1, 1), EncodeDate(2016, 1, 15)), 2);
}

TEST(CalendarMath, Days360)
{
  struct Case {
    TYmd start, end;
    bool european;
    int expected;
  };
  const Case cases[] = {
      {{2015, 1, 31}, {2015, 3, 31}, true, 60},
      {{2015, 1, 31}, {2015, 3, 31}, false, 60},
      {{2015, 2, 28}, {2015, 3, 31}, false, 30}, // last day of February counts as the 30th
      {{2015, 2, 28}, {2015, 3, 31}, true, 32},
      {{2015, 1, 15}, {2015, 3, 31}, false, 76},   // d2 = 31 with d1 < 30 rolls to 1 April
      {{2015, 12, 15}, {2015, 12, 31}, false, 16}, // ... and across the new year
      {{2015, 3, 10}, {2015, 3, 20}, false, 10},
      {{2016, 1, 1}, {2015, 1, 1}, true, -360},
  };
  for (const Case& c : cases) {
    const TDateTime a = EncodeDate(c.start.year, c.start.month, c.start.day);
    const TDateTime b = EncodeDate(c.end.year, c.end.month, c.end.day);
    EXPECT_EQ(Days360(a, b, c.european), c.expected)
        << c.start.month << '/' << c.start.day << " eu=" << c.european;
  }
}

TEST(CalendarMath, MonthsApartAndMoveToMonth)
{
  EXPECT_EQ(MonthsApart(EncodeDate(2016, 1, 31), EncodeDate(2016, 3, 1)), 2);
  EXPECT_EQ(MonthsApart(EncodeDate(2016, 3, 1), EncodeDate(2016, 1, 31)), -2);
  EXPECT_EQ(MonthsApart(EncodeDate(2015, 11, 1), EncodeDate(2017, 2, 1)), 15);
  EXPECT_EQ(MonthsApart(EncodeDate(2015, 11, 1), EncodeDate(2015, 11, 30)), 0);
  EXPECT_EQ(DecodeDate(MoveToMonth(EncodeDate(2016, 1, 31), 2, 0)), (TYmd{2016, 2, 29}));
  EXPECT_EQ(DecodeDate(MoveToMonth(EncodeDate(2016, 1, 31), 2, 2015)), (TYmd{2015, 2, 28}));
  EXPECT_EQ(DecodeDate(MoveToMonth(EncodeDate(2016, 1, 15), 4, 2020)), (TYmd{2020, 4, 15}));
}

TEST(CalendarMath, WeekCounts)
{
  EXPECT_EQ(IsoWeeksInYear(2015, 1), 53); // begins on a Thursday
  EXPECT_EQ(IsoWeeksInYear(2016, 1), 52);
  EXPECT_EQ(IsoWeeksInYear(2020, 1), 53); // leap year beginning on a Wednesday
  EXPECT_EQ(IsoWeeksInYear(2026, 1), 53);
  EXPECT_EQ(IsoWeeksInYear(2021, 1), 52);
  // 2023 begins on a Sunday: with Monday first its first full week starts on 2 January.
  EXPECT_EQ(FullWeeksInYear(2023, 1), 52);
  EXPECT_EQ(FullWeeksInYear(2024, 1), 53);   // 2024 begins on a Monday: 366 days
  EXPECT_EQ(WeeksInMonth(2023, 2, 1, 1), 4); // February 2023 begins on a Wednesday
  EXPECT_EQ(WeeksInMonth(2023, 2, 1, 2), 5);
  EXPECT_EQ(WeeksInMonth(2021, 2, 1, 2), 4); // February 2021 begins on a Monday: four full rows
  EXPECT_EQ(WeeksInMonth(2021, 2, 1, 0), 0);
}

} // namespace
} // namespace orv
