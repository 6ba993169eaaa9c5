// TMonthGrid filled by the calendar views: blank rows, day types from the engine
// (moved weekend days included) and the title.

#include "calendargrid_test_fixture.h"

namespace orv::test {
namespace {

TEST_F(CalendarGridTest, FebruaryOfFourWeeksLeavesTwoBlankRows)
{
  // February 2021 has 28 days and begins on a Monday.
  MakeYearly(2021);
  const TMonthGrid& february = Block(2);
  EXPECT_EQ(february.Day(0, 0).Text(), QStringLiteral("1"));
  EXPECT_EQ(february.Day(3, 6).Text(), QStringLiteral("28"));
  for (int week = 4; week < 6; ++week) {
    EXPECT_TRUE(february.WeekNumber(week).Text().isEmpty()) << week;
    for (int column = 0; column < 7; ++column) {
      const TGridCell& cell = february.Day(week, column);
      EXPECT_TRUE(cell.Text().isEmpty());
      EXPECT_EQ(cell.Date(), 0);
      EXPECT_EQ(cell.DayFlags(), column >= 5 ? kDayOffFlag : kWorkingDayFlag) << "the column's day type";
    }
  }
}

TEST_F(CalendarGridTest, MovedWeekendDaysTakeTheEnginesDayType)
{
  const TDateTime saturday = EncodeDate(2024, 3, 9);
  const TDateTime monday = EncodeDate(2024, 3, 11);
  m_settings->MoveWeekend().moves.push_back({.from = saturday, .to = monday});
  m_settings->Calendar().showMonthNumber = true;
  MakeYearly(2024);
  const TMonthGrid& march = Block(3);
  // 1 March 2024 is a Friday: Saturday 9 March is week row 1, column 5.
  EXPECT_EQ(march.Day(1, 5).Date(), saturday);
  EXPECT_EQ(march.Day(1, 5).DayFlags() & 3, kWorkingDayFlag);
  EXPECT_EQ(march.Day(2, 0).Date(), monday);
  EXPECT_EQ(march.Day(2, 0).DayFlags() & 3, kDayOffFlag);
  EXPECT_EQ(march.Day(1, 1).DayFlags(), 16 | kWorkingDayFlag) << "today, 5 March, in no set";
  EXPECT_EQ(march.Title().Text(), QStringLiteral("3 March"));
  EXPECT_EQ(&march.Title(0), &march.Title(march.Span() - 1)) << "one title cell for the whole row";
}

} // namespace
} // namespace orv::test
