#include "engine/datecontext.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

TEST(DateContext, AgreesWithTheCalendarFunctionsForEveryFirstWeekday)
{
  const std::vector<std::pair<int, int>> years = {
      {1, 2}, {1899, 1901}, {2015, 2017}, {2099, 2101}, {9998, 9999}};
  for (const auto& [from, to] : years) {
    for (TDateTime d = EncodeDate(from, 1, 1); d <= EncodeDate(to, 12, 31); ++d) {
      for (int f = 1; f <= 7; ++f) {
        const TDateContext c = MakeDateContext(d, f);
        const TYmd ymd = DecodeDate(d);
        ASSERT_EQ((TYmd{c.year, c.month, c.day}), ymd);
        ASSERT_EQ(c.weekday, IsoWeekday(d));
        ASSERT_EQ(c.dayOfYear, DayOfYear(d));
        ASSERT_EQ(c.daysInMonth, DaysInMonth(ymd.year, ymd.month));
        ASSERT_EQ(c.orderFromStart, WeekOrderInMonth(d, true));
        ASSERT_EQ(c.orderFromEnd, WeekOrderInMonth(d, false));
        ASSERT_EQ(c.fullShiftStart, FullWeekShift(d, true, f)) << "serial " << d << " F " << f;
        ASSERT_EQ(c.fullShiftEnd, FullWeekShift(d, false, f)) << "serial " << d << " F " << f;
        ASSERT_EQ(c.orthodoxOffset, DayNumber(d) - DayNumber(OrthodoxEaster(ymd.year)));
        ASSERT_EQ(c.catholicOffset, DayNumber(d) - DayNumber(CatholicEaster(ymd.year)));
        const TYmd julian = DecodeDate(JulianDate(d));
        ASSERT_EQ(c.julianDay, julian.day);
        ASSERT_EQ(c.julianMonth, julian.month);
      }
    }
  }
}

} // namespace
} // namespace orv
