#include "views/model/weeknumbers.h"

#include <QDate>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace orv {
namespace {

using TRows = std::array<int, 6>;

constexpr TWeekNumbering kIsoMonday{.firstWeekday = 1, .method = kWeeksIso, .separately = false};

// The numbers the yearly view shows: one counter from January on.
std::array<TRows, 12> YearlyNumbers(const TWeekNumbering& numbering, int year)
{
  std::array<TRows, 12> months{};
  int counter = 1;
  for (int m = 1; m <= 12; ++m)
    months[static_cast<size_t>(m - 1)] = WeekNumbersOfMonth(numbering, year, m, counter);
  return months;
}

// The numbers the monthly view shows for one month.
TRows MonthlyNumbers(const TWeekNumbering& numbering, int year, int month)
{
  int counter = StartCounter(numbering, year, month);
  return WeekNumbersOfMonth(numbering, year, month, counter);
}

struct TMonthCase {
  const char* name;
  TWeekNumbering numbering;
  int year;
  int month;
  TRows rows; // 0 = blank row
};

// Expected rows worked out on a wall calendar; the source of each is in the name.
const TMonthCase kMonthCases[] = {
    // 1-3 January 2021 (Fri-Sun) belong to week 53 of 2020, 4 January starts week 1.
    {"Iso2021January", kIsoMonday, 2021, 1, {53, 1, 2, 3, 4, 0}},
    {"Iso2021December", kIsoMonday, 2021, 12, {48, 49, 50, 51, 52, 0}},
    // 2024 begins on a Monday and is a leap year: 30-31 December are week 1 of 2025.
    {"Iso2024January", kIsoMonday, 2024, 1, {1, 2, 3, 4, 5, 0}},
    {"Iso2024December", kIsoMonday, 2024, 12, {48, 49, 50, 51, 52, 1}},
    // 1 March 2021 is a Monday of ISO week 9.
    {"Iso2021March", kIsoMonday, 2021, 3, {9, 10, 11, 12, 13, 0}},
    // 1 January 2023 is a Sunday: its row shows 2022's 52 full weeks; 2 January starts week 1.
    {"FullWeek2023January", {1, kWeeksFromFullWeek, false}, 2023, 1, {52, 1, 2, 3, 4, 5}},
    // "From any week": January's first row is week 1 whatever its weekday; February
    // 2023 (from Wednesday) continues January's sixth row.
    {"AnyWeek2023January", {1, kWeeksFromAnyWeek, false}, 2023, 1, {1, 2, 3, 4, 5, 6}},
    {"AnyWeek2023February", {1, kWeeksFromAnyWeek, false}, 2023, 2, {6, 7, 8, 9, 10, 0}},
    // Separately for each month: March 2023 starts on a Wednesday; with "first full
    // week" its first row continues February's 4 full-week rows, with "any week" it is week 1.
    {"FullWeekSeparate2023March", {1, kWeeksFromFullWeek, true}, 2023, 3, {4, 1, 2, 3, 4, 0}},
    {"AnyWeekSeparate2023March", {1, kWeeksFromAnyWeek, true}, 2023, 3, {1, 2, 3, 4, 5, 0}},
    // January with separate months looks back at December of the previous year
    // (December 2022 from Thursday: 4 full-week rows counted from 5 December).
    {"FullWeekSeparate2023January", {1, kWeeksFromFullWeek, true}, 2023, 1, {4, 1, 2, 3, 4, 5}},
    // A February of 28 days starting on the first weekday fills exactly four rows.
    {"Iso2021FebruaryFourRows", kIsoMonday, 2021, 2, {5, 6, 7, 8, 0, 0}},
    // Sunday first: 1 January 2023 is a Sunday and starts the row.
    {"AnyWeekSunday2023January", {7, kWeeksFromAnyWeek, false}, 2023, 1, {1, 2, 3, 4, 5, 0}},
};

class MonthWeekNumbers : public testing::TestWithParam<TMonthCase> {};

TEST_P(MonthWeekNumbers, YearlyAndMonthlyViewsShowTheExpectedRows)
{
  const TMonthCase& c = GetParam();
  EXPECT_EQ(YearlyNumbers(c.numbering, c.year)[static_cast<size_t>(c.month - 1)], c.rows);
  EXPECT_EQ(MonthlyNumbers(c.numbering, c.year, c.month), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthWeekNumbers, testing::ValuesIn(kMonthCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StartCounter, MonthlyViewStartsWhereTheYearlyRunIs)
{
  EXPECT_EQ(StartCounter(kIsoMonday, 2021, 3), 9);
  EXPECT_EQ(StartCounter(kIsoMonday, 2021, 1), 1);
  EXPECT_EQ(StartCounter({1, kWeeksFromAnyWeek, false}, 2023, 2), 7);
  EXPECT_EQ(StartCounter({1, kWeeksFromFullWeek, true}, 2023, 7), 1);
}

// The monthly view's shortcut and the yearly running counter must agree for every
// month, first weekday and method, or the two views would number weeks differently.
TEST(StartCounter, EqualsTheRunningCounterForEveryMonth)
{
  std::vector<int> years = {1, 2, 1899, 1900, 2000, 2100, 9998, 9999};
  for (int y = 1990; y <= 2030; ++y)
    years.push_back(y);
  for (int first = 1; first <= 7; ++first)
    for (int method = 0; method <= 2; ++method)
      for (const bool separately : {false, true})
        for (const int y : years) {
          const TWeekNumbering numbering{first, method, separately};
          int counter = 1;
          for (int m = 1; m <= 12; ++m) {
            if (separately && method != kWeeksIso)
              counter = 1;
            ASSERT_EQ(StartCounter(numbering, y, m), counter)
                << "first weekday " << first << ", method " << method << ", separately " << separately << ", "
                << y << "-" << m;
            (void)WeekNumbersOfMonth(numbering, y, m, counter);
          }
        }
}

// With Monday first, "Standard ISO 8601" must give every row the ISO 8601 week of its days.
TEST(WeekNumbersOfMonth, IsoMondayMatchesIso8601ForEveryYear)
{
  for (int year = 1; year <= 9999; ++year) {
    const auto months = YearlyNumbers(kIsoMonday, year);
    for (int m = 1; m <= 12; ++m) {
      const QDate day1(year, m, 1);
      const int offset = day1.dayOfWeek() - 1;
      for (int r = 0; r < 6; ++r) {
        const int day = r == 0 ? 1 : r * 7 - offset + 1;
        const int shown = months[static_cast<size_t>(m - 1)][static_cast<size_t>(r)];
        if (day > day1.daysInMonth()) {
          ASSERT_EQ(shown, 0) << year << "-" << m << " row " << r;
          continue;
        }
        ASSERT_EQ(shown, QDate(year, m, day).weekNumber()) << year << "-" << m << " row " << r;
      }
    }
  }
}

TEST(WeekNumbersOfMonth, SeparatelyHasNoEffectWithIso)
{
  for (const int year : {2021, 2024, 2026})
    EXPECT_EQ(YearlyNumbers({1, kWeeksIso, true}, year), YearlyNumbers(kIsoMonday, year)) << year;
}

TEST(WeekNumbersOfMonth, AnyWeekStartsEveryYearWithWeekOne)
{
  for (int first = 1; first <= 7; ++first)
    for (int year = 2000; year <= 2030; ++year)
      EXPECT_EQ(YearlyNumbers({first, kWeeksFromAnyWeek, false}, year)[0][0], 1) << first << " " << year;
}

} // namespace
} // namespace orv
