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

} // namespace
} // namespace orv
