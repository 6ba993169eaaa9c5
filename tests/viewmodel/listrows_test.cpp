#include "views/model/listrows.h"

#include "engine/eventkinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

struct {
  template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
} constexpr CaseName;

const TDateTime kToday = EncodeDate(2026, 12, 13);

// --- The listed period -------------------------------------------------------------------

struct PeriodCase {
  const char* name;
  bool limit;
  int before, after;
  bool popup;
  int viewMode;
  int shownYear, shownMonth;
  TListPeriod expected;
};

class ListPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ListPeriodTest, PeriodFollowsLimitPopupAndView)
{
  const PeriodCase& c = GetParam();
  TEventListParameters list;
  list.limitDatesCount = c.limit;
  list.limitBefore = c.before;
  list.limitAfter = c.after;
  list.viewMode = c.viewMode;
  EXPECT_EQ(ListPeriod(list, c.popup, kToday, c.shownYear, c.shownMonth), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Periods, ListPeriodTest,
    ::testing::Values(
        PeriodCase{"ShownYear",
                   false,
                   10,
                   10,
                   false,
                   vmYearly,
                   2024,
                   3,
                   {EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)}},
        PeriodCase{"ShownMonthOfLeapFebruary",
                   false,
                   10,
                   10,
                   false,
                   vmMonthly,
                   2024,
                   2,
                   {EncodeDate(2024, 2, 1), EncodeDate(2024, 2, 29)}},
        PeriodCase{"PopupTakesTodaysYearWhateverIsShown",
                   false,
                   10,
                   10,
                   true,
                   vmYearly,
                   2024,
                   3,
                   {EncodeDate(2026, 1, 1), EncodeDate(2026, 12, 31)}},
        PeriodCase{"LimitedAroundToday", true, 10, 20, false, vmYearly, 2024, 3, {kToday - 10, kToday + 20}},
        PeriodCase{"LimitedToTodayOnly", true, 0, 0, false, vmMonthly, 2024, 3, {kToday, kToday}},
        PeriodCase{"LimitedWinsOverPopup", true, 1, 1, true, vmYearly, 2024, 3, {kToday - 1, kToday + 1}}),
    CaseName);

// --- Which occurrences are listed -------------------------------------------------------

struct ListedCase {
  const char* name;
  int kind;
  std::uint8_t mode;
  bool kindSwitch; // "Display in dates list" of the kind (kinds 0..7)
  bool movesInList;
  bool expected;
};

class IsListedTest : public ::testing::TestWithParam<ListedCase> {};

TEST_P(IsListedTest, ModeBitKindSwitchAndWeekendMoves)
{
  const ListedCase& c = GetParam();
  TEventRecord e;
  e.dayType = DayTypeFlagOfKind(c.kind);
  e.mode = c.mode;
  TLimitations limitations;
  if (c.kind < kRuleKindCount)
    limitations.list.set(static_cast<std::size_t>(c.kind), c.kindSwitch);
  EXPECT_EQ(IsListed(e, limitations, c.movesInList), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, IsListedTest,
    ::testing::Values(ListedCase{"PublicHoliday", ekPublicHoliday, emList | emCalendar, true, true, true},
                      ListedCase{"KindSwitchedOff", ekPublicHoliday, emList, false, true, false},
                      ListedCase{"CalendarOnlyOccurrence", ekPersonalEvent, emCalendar, true, true, false},
                      ListedCase{"MovedDayOffShown", ekDayOffMove, emList, true, true, true},
                      ListedCase{"MovedDayOffHidden", ekDayOffMove, emList, true, false, false},
                      ListedCase{"MovedWorkingDayHidden", ekWorkingDayMove, emList, true, false, false},
                      ListedCase{"PluginDate", ekPlugin, emList, true, false, true}),
    CaseName);

// --- RowOfDate ----------------------------------------------------------------------------

struct RowCase {
  const char* name;
  std::vector<TDateTime> rows;
  TDateTime date;
  int expected;
};

class RowOfDateTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowOfDateTest, NearestRowEarlierOnTies)
{
  const RowCase& c = GetParam();
  EXPECT_EQ(RowOfDate(c.rows, c.date), c.expected);
}

const TDateTime kMar10 = EncodeDate(2025, 3, 10);

INSTANTIATE_TEST_SUITE_P(
    Rows, RowOfDateTest,
    ::testing::Values(
        RowCase{"EmptyList", {}, kMar10, -1},
        RowCase{"FirstExactMatchOfTwoRowsOnADate", {kMar10 - 1, kMar10, kMar10, kMar10 + 3}, kMar10, 1},
        RowCase{"NearestBefore", {kMar10 - 1, kMar10 + 5}, kMar10 + 1, 0},
        RowCase{"NearestAfter", {kMar10 - 5, kMar10 + 2}, kMar10 + 1, 1},
        RowCase{"TieGoesToTheEarlierRow", {kMar10 - 2, kMar10 + 2}, kMar10, 0},
        RowCase{"BeforeAllRows", {kMar10, kMar10 + 1}, kMar10 - 100, 0},
        RowCase{"AfterAllRows", {kMar10, kMar10 + 1}, kMar10 + 100, 1}),
    CaseName);

// --- Kept dates in another year ----------------------------------------------------------------

TEST(SameDayInYearTest, KeepsDayAndMonthAndClampsTheDay)
{
  EXPECT_EQ(SameDayInYear(EncodeDate(2024, 3, 15), 2025), EncodeDate(2025, 3, 15));
  EXPECT_EQ(SameDayInYear(EncodeDate(2024, 2, 29), 2025), EncodeDate(2025, 2, 28));
  EXPECT_EQ(SameDayInYear(EncodeDate(2025, 12, 31), 2024), EncodeDate(2024, 12, 31));
}

// --- TopRowShowing ---------------------------------------------------------------------------

struct TopCase {
  const char* name;
  int row;
  bool toTop;
  int topRow, rowCount, visible;
  int expected;
};

class TopRowShowingTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(TopRowShowingTest, RowComesIntoView)
{
  const TopCase& c = GetParam();
  EXPECT_EQ(TopRowShowing(c.row, c.toTop, c.topRow, c.rowCount, c.visible), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scrolling, TopRowShowingTest,
                         ::testing::Values(TopCase{"AlreadyVisible", 12, false, 10, 50, 5, 10},
                                           TopCase{"AboveBecomesTop", 3, false, 10, 50, 5, 3},
                                           TopCase{"JustBelowBecomesLastVisible", 15, false, 10, 50, 5, 11},
                                           TopCase{"FarBelow", 40, false, 0, 50, 5, 36},
                                           TopCase{"ToTop", 20, true, 0, 50, 5, 20},
                                           TopCase{"ToTopStopsAtTheLastPage", 48, true, 0, 50, 5, 45},
                                           TopCase{"ToTopLeftAloneWhenAllFit", 3, true, 0, 4, 5, 0},
                                           TopCase{"RowOutsideIsIgnored", 50, true, 7, 50, 5, 7},
                                           TopCase{"NegativeRowIsIgnored", -1, false, 7, 50, 5, 7},
                                           TopCase{"ListLowerThanOneRow", 9, false, 0, 50, 0, 9}),
                         CaseName);

// --- The list height ----------------------------------------------------------------------------

struct HeightCase {
  const char* name;
  TListHeightInput in;
  int expected;
};

class FittedListHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(FittedListHeightTest, AtLeastOneRowAndNotAboveTheCalendar)
{
  EXPECT_EQ(FittedListHeight(GetParam().in), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, FittedListHeightTest,
    ::testing::Values(
        HeightCase{"ZeroBecomesOneRowWithGridLine", {.storedHeight = 0, .rowHeight = 20, .gridWidth = 1}, 21},
        HeightCase{"ExactlyOneRow", {.storedHeight = 20, .rowHeight = 20, .gridWidth = 0}, 20},
        HeightCase{"FitsBelowTheCalendar",
                   {.storedHeight = 200,
                    .rowHeight = 20,
                    .checkCalendar = true,
                    .calendarTop = 100,
                    .splitterTop = 500,
                    .listHeight = 150},
                   200},
        HeightCase{"CutAtTheCalendarTop",
                   {.storedHeight = 600,
                    .rowHeight = 20,
                    .checkCalendar = true,
                    .calendarTop = 100,
                    .splitterTop = 500,
                    .listHeight = 150},
                   550},
        HeightCase{
            "NotCheckedWithoutYearPanel",
            {.storedHeight = 600, .rowHeight = 20, .calendarTop = 100, .splitterTop = 500, .listHeight = 150},
            600}),
    CaseName);

TEST(OnColumnDividerTest, WithinTwoPixelsAboveTheLastRowAndNotAutoFit)
{
  EXPECT_TRUE(OnColumnDivider(98, 10, 100, false, 200));
  EXPECT_TRUE(OnColumnDivider(102, 10, 100, false, 200));
  EXPECT_FALSE(OnColumnDivider(103, 10, 100, false, 200));
  EXPECT_FALSE(OnColumnDivider(100, 200, 100, false, 200)) << "below the last fully visible row";
  EXPECT_FALSE(OnColumnDivider(100, 10, 100, true, 200)) << "auto-fit keeps the divider fixed";
}

} // namespace
} // namespace orv
