#include "views/model/monthdays.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

TDateTime D(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

TEST(MonthDays, FebruaryOnTheFirstWeekdayFillsFourRows)
{
  // February 2021 begins on a Monday.
  const TMonthDays days(2021, 2, 1);
  EXPECT_EQ(days.Offset(), 0);
  EXPECT_EQ(days.UsedRows(), 4);
  EXPECT_EQ(days.DayAt(3, 6), 28);
  for (int week = 4; week < kWeekRows; ++week)
    for (int column = 0; column < kWeekColumns; ++column) {
      EXPECT_EQ(days.DayAt(week, column), 0);
      EXPECT_TRUE(days.IsAfterMonth(week, column));
    }
}

TEST(MonthDays, ColumnsFollowTheFirstWeekday)
{
  // 1 September 2024 is a Sunday: column 6 with Monday first, column 0 with Sunday first.
  EXPECT_EQ(TMonthDays(2024, 9, 1).Offset(), 6);
  EXPECT_EQ(TMonthDays(2024, 9, 1).UsedRows(), 6);
  EXPECT_EQ(TMonthDays(2024, 9, 7).Offset(), 0);
  EXPECT_EQ(TMonthDays(2024, 9, 7).DateAt(4, 1), D(2024, 9, 30));
  EXPECT_EQ(TMonthDays(2024, 9, 7).DateAt(4, 2), std::nullopt);
  EXPECT_EQ(WeekdayIndexOfColumn(7, 0), 6);
  EXPECT_EQ(WeekdayIndexOfColumn(7, 1), 0);
}

TEST(MonthDays, ColumnDayTypeFromTheWeekendSet)
{
  const TWeekendSet weekend = DefaultWeekendSet(); // Saturday, Sunday
  const std::vector<int> mondayFirst = {1, 1, 1, 1, 1, 2, 2};
  const std::vector<int> sundayFirst = {2, 1, 1, 1, 1, 1, 2};
  for (int k = 0; k < kWeekColumns; ++k) {
    EXPECT_EQ(ColumnDayType(weekend, 1, k), mondayFirst[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(ColumnDayType(weekend, 7, k), sundayFirst[static_cast<size_t>(k)]) << k;
  }
}

TEST(MonthDays, MovedWeekendDaysChangeTheCellDayType)
{
  const TWeekendSet weekend = DefaultWeekendSet();
  // Saturday 2 March 2024 worked in exchange for Monday 4 March off.
  const TMoveWeekendItem move{.from = D(2024, 3, 2), .to = D(2024, 3, 4)};
  const std::vector<TMoveWeekendItem> moves = {move};
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 2), moves), kWorkingDay);
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 4), moves), kDayOff);
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 3), moves), kDayOff);
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 5), moves), kWorkingDay);
  // A move whose working end is not a weekend weekday changes nothing there.
  const std::vector<TMoveWeekendItem> odd = {{.from = D(2024, 3, 5), .to = D(2024, 3, 6)}};
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 5), odd), kWorkingDay);
  EXPECT_EQ(CellDayType(weekend, D(2024, 3, 6), odd), kDayOff);
}

} // namespace
} // namespace orv
