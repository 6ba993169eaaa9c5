// A first weekday outside 1..7 never reaches the views through the settings, but
// the day-type lookup must not throw if one does: it runs inside noexcept code,
// where an exception ends the program.

#include "views/model/monthdays.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(MonthDays, ColumnDayTypeNeverThrowsForAnyFirstWeekday)
{
  const TWeekendSet weekend = DefaultWeekendSet(); // Saturday and Sunday
  for (const int firstWeekday : {0, -1, -6, -7, 8, 14}) {
    for (int column = 0; column < kWeekColumns; ++column) {
      const int index = WeekdayIndexOfColumn(firstWeekday, column);
      EXPECT_GE(index, 0) << firstWeekday << "/" << column;
      EXPECT_LE(index, 6) << firstWeekday << "/" << column;
    }
  }
  // Seven apart is the same weekday: 0 is Sunday, 8 is Monday.
  for (int column = 0; column < kWeekColumns; ++column) {
    EXPECT_EQ(ColumnDayType(weekend, 0, column), ColumnDayType(weekend, 7, column)) << column;
    EXPECT_EQ(ColumnDayType(weekend, -6, column), ColumnDayType(weekend, 1, column)) << column;
    EXPECT_EQ(ColumnDayType(weekend, 8, column), ColumnDayType(weekend, 1, column)) << column;
  }
}

} // namespace
} // namespace orv
