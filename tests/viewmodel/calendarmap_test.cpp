#include "views/model/calendarmap.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TDateTime D(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

// 2024, Monday first, three months per column. February 2024 begins on a Thursday
// (column 3) and ends on Thursday the 29th (week row 4, column 3); its horizontal
// block starts at column 9, row 1, its vertical block at column 8, row 1.
struct TDateAtCase {
  const char* what;
  bool vertical;
  TGridPos pos;
  TDateTime expected;
};

const TDateAtCase kDateAtCases[] = {
    {"day cell", false, {13, 3}, D(2024, 2, 1)},
    {"blank before the first day", false, {10, 3}, D(2024, 2, 1)},
    {"blank after the last day, same row", false, {14, 7}, D(2024, 2, 29)},
    {"blank in the sixth row", false, {10, 8}, D(2024, 2, 29)},
    {"week number of a row starting in the month", false, {9, 5}, D(2024, 2, 12)},
    {"week number of the first row (begins before the month)", false, {9, 3}, D(2024, 2, 1)},
    {"empty week number", false, {9, 8}, D(2024, 2, 29)},
    {"header of a weekday before day 1", false, {10, 2}, D(2024, 2, 1)},
    {"header of a weekday of the first row", false, {14, 2}, D(2024, 2, 2)},
    {"title", false, {12, 1}, D(2024, 2, 1)},
    {"corner", false, {9, 2}, D(2024, 2, 1)},
    {"top-left margin clamps onto January's title", false, {0, 0}, D(2024, 1, 1)},
    {"far bottom-right clamps onto December's last blank", false, {40, 30}, D(2024, 12, 31)},
    {"vertical: day cell", true, {9, 6}, D(2024, 2, 1)},
    {"vertical: blank after the last day", true, {13, 7}, D(2024, 2, 29)},
    {"vertical: week number below which the week starts in the month", true, {11, 2}, D(2024, 2, 12)},
    {"vertical: empty week number", true, {14, 2}, D(2024, 2, 29)},
    {"vertical: header of a weekday of the first week", true, {8, 7}, D(2024, 2, 2)},
};

TEST(CalendarMap, DateAt)
{
  for (const TDateAtCase& c : kDateAtCases) {
    const TCalendarMap map(TCalendarLayout::Yearly(3, c.vertical), 2024, 1);
    EXPECT_EQ(map.DateAt(c.pos.col, c.pos.row), c.expected) << c.what;
  }
}

// Dragging from a day in January onto the week number of a later month ends the
// range at the first day of that week inside the month; onto an empty week number
// at that month's last day.
TEST(CalendarMap, DragOntoAWeekNumberOfALaterMonth)
{
  const auto layout = TCalendarLayout::Yearly(3, false);
  const TCalendarMap map(layout, 2024, 1);
  // March 2024 begins on a Friday: its second row begins on Monday 4 March.
  const TGridPos second = layout.WeekNumberPos(3, 1);
  EXPECT_EQ(map.DateAt(second.col, second.row), D(2024, 3, 4));
  // June 2024 fills rows 0..4 (1 June is a Saturday): row 5 is empty.
  const TGridPos sixth = layout.WeekNumberPos(6, 5);
  EXPECT_EQ(map.DateAt(sixth.col, sixth.row), D(2024, 6, 30));
}

TEST(CalendarMap, StrictDateAtOnlyForDaysShown)
{
  const TCalendarMap map(TCalendarLayout::Yearly(3, false), 2024, 1);
  EXPECT_EQ(map.StrictDateAt(13, 3), D(2024, 2, 1));
  EXPECT_EQ(map.StrictDateAt(10, 3), std::nullopt); // blank
  EXPECT_EQ(map.StrictDateAt(14, 2), std::nullopt); // header
  EXPECT_EQ(map.StrictDateAt(9, 5), std::nullopt);  // week number
  EXPECT_EQ(map.StrictDateAt(0, 0), std::nullopt);  // margin
}

TEST(CalendarMap, EveryShownDateRoundTripsThroughItsCell)
{
  for (const int first : {1, 4, 7})
    for (const bool vertical : {false, true})
      for (const int perColumn : kMonthsPerColumnChoices) {
        const TCalendarMap map(TCalendarLayout::Yearly(perColumn, vertical), 2024, first);
        for (TDateTime date = map.FirstDate(); date <= map.LastDate(); date += 1) {
          const auto pos = map.PositionOfDate(date);
          ASSERT_TRUE(pos.has_value());
          ASSERT_EQ(map.StrictDateAt(pos->col, pos->row), date)
              << first << " " << vertical << " " << perColumn;
          ASSERT_EQ(map.DateAt(pos->col, pos->row), date);
        }
      }
}

TEST(CalendarMap, MonthlyViewShowsOneMonth)
{
  const TCalendarMap map(TCalendarLayout::Monthly(2, false), 2024, 1);
  EXPECT_EQ(map.FirstDate(), D(2024, 2, 1));
  EXPECT_EQ(map.LastDate(), D(2024, 2, 29));
  EXPECT_EQ(map.PositionOfDate(D(2024, 3, 1)), std::nullopt);
  EXPECT_EQ(map.PositionOfDate(D(2024, 2, 1)), (TGridPos{5, 3}));
  // A margin position clamps into the block.
  EXPECT_EQ(map.DateAt(9, 9), D(2024, 2, 29));
}

TEST(CalendarMap, YearsOneAndNineThousandNineHundredNinetyNine)
{
  const TCalendarMap first(TCalendarLayout::Yearly(3, false), 1, 1);
  EXPECT_EQ(first.FirstDate(), kMinSerial);
  EXPECT_EQ(first.DateAt(0, 0), kMinSerial);
  const TCalendarMap last(TCalendarLayout::Yearly(3, false), 9999, 1);
  EXPECT_EQ(last.LastDate(), kMaxSerial);
  EXPECT_EQ(last.DateAt(1000, 1000), kMaxSerial);
}

} // namespace
} // namespace orv
