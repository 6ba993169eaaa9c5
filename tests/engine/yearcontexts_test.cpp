#include "engine/yearcontexts.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The table is stepped along day by day; every field must equal the context made
// from the serial alone (which datecontext_test checks against the calendar
// functions).
TEST(YearContexts, EveryDayOfEveryYearEqualsTheContextOfItsSerial)
{
  TYearContexts table;
  for (int year = kMinYear; year <= kMaxYear; ++year) {
    table.Prepare(year, 1);
    ASSERT_EQ(table.DayCount(), DaysInYear(year));
    ASSERT_EQ(table.FirstSerial(), DayNumber(EncodeDate(year, 1, 1)));
    for (int i = 0; i < table.DayCount(); ++i) {
      const TDateTime d = EncodeDate(year, 1, 1) + i;
      ASSERT_EQ(table.Day(i), MakeDateContext(d, 1)) << "serial " << d;
    }
  }
}

TEST(YearContexts, FullWeekShiftsFollowTheFirstWeekday)
{
  TYearContexts table;
  // Century years (Julian offset growing on 1 March), leap and common years.
  for (int year : {1, 1582, 1900, 2000, 2016, 2023, 2100, 9999})
    for (int f = 1; f <= 7; ++f) {
      table.Prepare(year, f);
      for (int i = 0; i < table.DayCount(); ++i)
        ASSERT_EQ(table.Day(i), MakeDateContext(EncodeDate(year, 1, 1) + i, f))
            << year << " day " << i << " F " << f;
    }
}

// A table copies a cached shape (length, weekday of 1 January, first weekday) and
// writes the fields of the year into it; every kind of step must still give each
// day's own context: a shape met again after others, the same shape in a century
// year stepped day by day, another first weekday for the same year, the first and
// last years and their neighbours, whose Julian dates fall into the year beside.
TEST(YearContexts, EveryStepBetweenTablesGivesTheNewYearsContexts)
{
  struct TStep {
    int year;
    int firstWeekday;
  };
  const TStep steps[] = {{2023, 1}, {2019, 1}, {2021, 1}, {2021, 3}, {2022, 3}, {2024, 3}, {2020, 3},
                         {2020, 7}, {1900, 7}, {2100, 7}, {2000, 7}, {1600, 2}, {1700, 2}, {9999, 2},
                         {1, 2},    {4, 2},    {8, 5},    {1582, 5}, {1583, 1}, {2, 1},    {9998, 1},
                         {9999, 1}, {2017, 1}, {1900, 1}, {2023, 1}, {2023, 4}, {1, 1},    {2, 1}};
  TYearContexts table;
  for (const TStep& step : steps) {
    table.Prepare(step.year, step.firstWeekday);
    ASSERT_EQ(table.DayCount(), DaysInYear(step.year));
    for (int i = 0; i < table.DayCount(); ++i)
      ASSERT_EQ(table.Day(i), MakeDateContext(EncodeDate(step.year, 1, 1) + i, step.firstWeekday))
          << step.year << " day " << i << " F " << step.firstWeekday;
  }
}

TEST(YearContexts, FindSwitchesYearAndFirstWeekdayAndRefusesPartialDays)
{
  TYearContexts table;
  const TDateTime may = EncodeDate(2016, 5, 1);
  const TDateContext* c = table.Find(may, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*c, MakeDateContext(may, 1));
  EXPECT_EQ(table.Year(), 2016);

  const TDateTime next = EncodeDate(2017, 1, 1);
  c = table.Find(next, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*c, MakeDateContext(next, 1));
  EXPECT_EQ(table.Year(), 2017);

  // Same year, another first weekday: the full-week shifts must change with it.
  c = table.Find(EncodeDate(2017, 3, 31), 7);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*c, MakeDateContext(EncodeDate(2017, 3, 31), 7));

  EXPECT_EQ(table.Find(may + 0.5, 1), nullptr);
  EXPECT_EQ(table.Find(kMaxSerial + 1, 1), nullptr);
  EXPECT_EQ(table.Find(kMinSerial - 1, 1), nullptr);
}

// IndexOf answers what Find answers, without making the day's context: the same
// place, the same refusals, the same switch of year and first weekday.
TEST(YearContexts, IndexOfAgreesWithFind)
{
  struct TAsk {
    TDateTime date;
    int firstWeekday;
  };
  const TAsk asks[] = {{EncodeDate(2016, 5, 1), 1},
                       {EncodeDate(2016, 12, 31), 1},
                       {EncodeDate(2017, 1, 1), 1},
                       {EncodeDate(2017, 1, 1), 7},
                       {EncodeDate(2016, 5, 1) + 0.5, 1},
                       {kMinSerial, 3},
                       {kMinSerial - 1, 3},
                       {kMaxSerial, 3},
                       {kMaxSerial + 1, 3},
                       {EncodeDate(2000, 2, 29), 2}};
  TYearContexts byIndex, byFind;
  for (const TAsk& ask : asks) {
    const int index = byIndex.IndexOf(ask.date, ask.firstWeekday);
    const TDateContext* found = byFind.Find(ask.date, ask.firstWeekday);
    if (!found) {
      EXPECT_EQ(index, -1) << ask.date;
      continue;
    }
    ASSERT_EQ(index, found->dayOfYear - 1) << ask.date;
    EXPECT_EQ(byIndex.Year(), found->year);
    EXPECT_EQ(byIndex.Day(index), *found) << ask.date;
  }
}

} // namespace
} // namespace orv
