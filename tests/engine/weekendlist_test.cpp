// The rules of the weekend-moving dialogs: which targets are refused, the order of
// the list and the current-year filter.

#include "engine/weekendlist.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TMoveWeekendItem Move(int y1, int m1, int d1, int y2, int m2, int d2)
{
  return {.from = EncodeDate(y1, m1, d1), .to = EncodeDate(y2, m2, d2)};
}

struct TTargetCase {
  const char* name;
  TWeekendSet weekend;
  TDateTime from;
  TDateTime to;
  TMoveTargetCheck expected;
};

TEST(WeekendMoveTarget, OnlyFreeWeekdaysAreAccepted)
{
  // Saturday 2 March 2024 is already moved to Monday 4 March (calendar of 2024:
  // 2 March a Saturday, 9 and 10 March Saturday and Sunday, 11 March a Monday).
  const TWeekendMoves moves = {Move(2024, 3, 2, 2024, 3, 4)};
  const TWeekendSet fridaySaturday{0b0110000};
  const TTargetCase cases[] = {
      {"Saturday to the next Monday", DefaultWeekendSet(), EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 11),
       TMoveTargetCheck::Accepted},
      {"Saturday to Sunday", DefaultWeekendSet(), EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 10),
       TMoveTargetCheck::WeekendDay},
      {"Saturday onto itself", DefaultWeekendSet(), EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 9),
       TMoveTargetCheck::WeekendDay},
      {"Sunday is a weekday with a Friday-Saturday weekend", fridaySaturday, EncodeDate(2024, 3, 9),
       EncodeDate(2024, 3, 10), TMoveTargetCheck::Accepted},
      {"Friday is a weekend day with a Friday-Saturday weekend", fridaySaturday, EncodeDate(2024, 3, 9),
       EncodeDate(2024, 3, 8), TMoveTargetCheck::WeekendDay},
      {"a Monday already made a day off", DefaultWeekendSet(), EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 4),
       TMoveTargetCheck::AlreadyMoved},
      {"a Saturday already moved", DefaultWeekendSet(), EncodeDate(2024, 3, 2), EncodeDate(2024, 3, 5),
       TMoveTargetCheck::AlreadyMoved},
  };
  for (const TTargetCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckMoveTarget(c.weekend, moves, c.from, c.to), c.expected);
  }
}

TEST(WeekendMoveList, SortsByTheWeekendDayKeepingTiesInOrder)
{
  const TWeekendMoves stored = {Move(2024, 6, 8, 2024, 6, 10), Move(2023, 1, 7, 2023, 1, 9),
                                Move(2024, 6, 8, 2024, 6, 11), Move(2024, 1, 6, 2024, 1, 8)};
  const TWeekendMoves sorted = SortedByFromDate(stored);
  const TWeekendMoves expected = {Move(2023, 1, 7, 2023, 1, 9), Move(2024, 1, 6, 2024, 1, 8),
                                  Move(2024, 6, 8, 2024, 6, 10), Move(2024, 6, 8, 2024, 6, 11)};
  EXPECT_EQ(sorted, expected);
}

TEST(WeekendMoveList, CurrentYearFilterKeepsMovesTouchingTheYear)
{
  const TWeekendMoves moves = {Move(2023, 12, 30, 2024, 1, 3), Move(2024, 6, 8, 2024, 6, 10),
                               Move(2024, 12, 29, 2025, 1, 2), Move(2026, 3, 7, 2026, 3, 9)};
  struct {
    const char* name;
    bool filter;
    int year;
    std::vector<int> expected;
  } const cases[] = {
      {"filter off lists every move", false, 2025, {0, 1, 2, 3}},
      {"2024: both moves across a new year and the June one", true, 2024, {0, 1, 2}},
      {"2025: the move from December 2024 into January", true, 2025, {2}},
      {"2023: the move from December 2023", true, 2023, {0}},
      {"a year without moves", true, 2030, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListedMoves(moves, c.filter, c.year), c.expected);
  }
}

} // namespace
} // namespace orv
