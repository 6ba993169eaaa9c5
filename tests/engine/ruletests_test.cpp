#include "engine/ruletests.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

constexpr TDateTime D(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

/// Every date of [first, last] on which `match` holds.
template <class F> std::vector<TDateTime> DaysWhere(TDateTime first, TDateTime last, F match)
{
  std::vector<TDateTime> days;
  for (TDateTime d = first; d <= last; ++d)
    if (match(d))
      days.push_back(d);
  return days;
}

TEST(DateKeys, KeysBuiltFromADate)
{
  // Orthodox Easter 2016 is 1 May, Catholic Easter 27 March; the Julian calendar
  // lags 13 days in 2016.
  const TDateKeys easter = KeysOfDate(D(2016, 5, 1));
  EXPECT_EQ(easter.simple, u"01.05");
  EXPECT_EQ(easter.note, u"01.05.2016");
  EXPECT_EQ(easter.orthodoxFolded, u"roe.0");
  EXPECT_EQ(easter.catholicFolded, u"rce.35");
  EXPECT_EQ(easter.julianFolded, u"jcd.18.04");
  EXPECT_EQ(easter.dayOfMonthFolded, u"pd.7.01");
  EXPECT_EQ(easter.dayOfYearFolded, u"pd.122");

  const TDateKeys eve = KeysOfDate(D(2016, 4, 30));
  EXPECT_EQ(eve.orthodoxFolded, u"roe.-1");
  EXPECT_EQ(eve.catholicFolded, u"rce.34");

  EXPECT_EQ(KeysOfDate(D(2016, 1, 7)).julianFolded, u"jcd.25.12");
  EXPECT_EQ(KeysOfDate(D(2016, 2, 29)).note, u"29.02.2016");
  EXPECT_EQ(KeysOfDate(D(2016, 12, 31)).dayOfYearFolded, u"pd.366");
  EXPECT_EQ(KeysOfDate(D(2016, 5, 13)).dayOfMonthFolded, u"pd.5.13"); // a Friday the 13th
}

struct TWdmCase {
  const char* name;
  TWDMDateInfo rule;
  int firstWeekday;
  std::vector<TDateTime> expected; // the matches in May 2016
};

TEST(MatchWeekdayOfMonth, CasesInMay2016)
{
  // May 2016 begins on a Sunday; its Mondays are 2, 9, 16, 23, 30.
  const std::vector<TWdmCase> cases = {
      {"last Sunday of every month", {{1, "WDM.7.-1"}, 7, -1, 0, false}, 1, {D(2016, 5, 29)}},
      {"second Monday of May", {{1, "WDM.1.2.5"}, 1, 2, 5, false}, 1, {D(2016, 5, 9)}},
      {"second Monday of June only", {{1, "WDM.1.2.6"}, 1, 2, 6, false}, 1, {}},
      {"order 0: every Monday",
       {{1, "WDM.1.0"}, 1, 0, 0, false},
       1,
       {D(2016, 5, 2), D(2016, 5, 9), D(2016, 5, 16), D(2016, 5, 23), D(2016, 5, 30)}},
      // The week of 1 May (Sunday) is incomplete when weeks begin on Monday, so the
      // first full week starts on 2 May...
      {"Monday of the first full week, weeks from Monday",
       {{1, "WDM.1.1.5.1"}, 1, 1, 5, true},
       1,
       {D(2016, 5, 2)}},
      {"first full-week Sunday, weeks from Monday", {{1, "WDM.7.1.5.1"}, 7, 1, 5, true}, 1, {D(2016, 5, 8)}},
      // ...but with weeks from Sunday the first week is complete.
      {"first full-week Sunday, weeks from Sunday", {{1, "WDM.7.1.5.1"}, 7, 1, 5, true}, 7, {D(2016, 5, 1)}},
      // The last week (30, 31 May, Monday and Tuesday) is incomplete.
      {"Monday of the last full week", {{1, "WDM.1.-1.5.1"}, 1, -1, 5, true}, 1, {D(2016, 5, 23)}},
      {"fifth Tuesday", {{1, "WDM.2.5"}, 2, 5, 0, false}, 1, {D(2016, 5, 31)}},
      {"sixth Tuesday never", {{1, "WDM.2.6"}, 2, 6, 0, false}, 1, {}},
  };
  for (const TWdmCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DaysWhere(D(2016, 5, 1), D(2016, 5, 31),
                        [&](TDateTime d) { return MatchWeekdayOfMonth(c.rule, 1, d, c.firstWeekday); }),
              c.expected);
  }
  EXPECT_FALSE(MatchWeekdayOfMonth(cases[0].rule, 2, D(2016, 5, 29), 1)) << "kind mismatch";
}

TRecurringDateInfo Recurring(int kind, TDateTime start, int period, int unit, std::uint8_t mask = 0,
                             bool hasEnd = false, TDateTime end = 0)
{
  TRecurringDateInfo r;
  r.kind = kind;
  r.key = QStringLiteral("CD");
  r.start = start;
  r.period = period;
  r.unit = unit;
  r.weekdayMask = mask;
  r.hasEnd = hasEnd;
  r.end = end;
  return r;
}

TEST(MatchRecurring, WeeklyEverySecondWeekMondayAndFridayFromAWednesday)
{
  // 6 January 2016 is a Wednesday; its week began on Monday 4 January (before the start).
  const auto rule = Recurring(4, D(2016, 1, 6), 2, 1, 0b0010001);
  const std::vector<TDateTime> expected = {D(2016, 1, 8), D(2016, 1, 18), D(2016, 1, 22), D(2016, 2, 1),
                                           D(2016, 2, 5)};
  EXPECT_EQ(
      DaysWhere(D(2015, 12, 28), D(2016, 2, 7), [&](TDateTime d) { return MatchRecurring(rule, 4, d, 1); }),
      expected);
  EXPECT_FALSE(MatchRecurring(rule, 5, D(2016, 1, 8), 1)) << "kind mismatch";
}

TEST(MatchRecurring, WeeklyWeekStartFollowsTheFirstWeekday)
{
  // With weeks beginning on Sunday the start week of Wednesday 6 January 2016 runs
  // from Sunday 3 to Saturday 9; Sunday 10 already belongs to the next (skipped) week.
  const auto rule = Recurring(4, D(2016, 1, 6), 2, 1, 0b1010000); // Friday and Sunday
  const std::vector<TDateTime> expected = {D(2016, 1, 8), D(2016, 1, 17), D(2016, 1, 22)};
  EXPECT_EQ(
      DaysWhere(D(2016, 1, 1), D(2016, 1, 23), [&](TDateTime d) { return MatchRecurring(rule, 4, d, 7); }),
      expected);
}

TEST(MatchRecurring, MonthlyFrom31JanuarySkipsShortMonths)
{
  const auto rule = Recurring(1, D(2016, 1, 31), 1, 2);
  const std::vector<TDateTime> expected = {D(2016, 1, 31), D(2016, 3, 31),  D(2016, 5, 31), D(2016, 7, 31),
                                           D(2016, 8, 31), D(2016, 10, 31), D(2016, 12, 31)};
  EXPECT_EQ(
      DaysWhere(D(2016, 1, 1), D(2016, 12, 31), [&](TDateTime d) { return MatchRecurring(rule, 1, d, 1); }),
      expected);
}

TEST(MatchRecurring, DaysYearsEndsAndWeekdayStarts)
{
  // Every 10 days from 1 March 2016 until 31 March 2016.
  const auto days = Recurring(1, D(2016, 3, 1), 10, 0, 0, true, D(2016, 3, 31));
  EXPECT_EQ(
      DaysWhere(D(2016, 2, 1), D(2016, 5, 1), [&](TDateTime d) { return MatchRecurring(days, 1, d, 1); }),
      (std::vector<TDateTime>{D(2016, 3, 1), D(2016, 3, 11), D(2016, 3, 21), D(2016, 3, 31)}));

  // Every 4 years from 29 February 2000: leap days only.
  const auto leap = Recurring(1, D(2000, 2, 29), 4, 3);
  EXPECT_TRUE(MatchRecurring(leap, 1, D(2016, 2, 29), 1));
  EXPECT_FALSE(MatchRecurring(leap, 1, D(2018, 2, 28), 1));
  EXPECT_FALSE(MatchRecurring(leap, 1, D(2016, 3, 29), 1)) << "another month";

  // Every 2 months from the second Tuesday of January 2016, keeping weekday and order.
  auto wdm = Recurring(1, D(2016, 1, 12), 2, 2);
  wdm.startIsWeekdayOfMonth = true;
  wdm.startWeekday = 2;
  wdm.startOrder = 2;
  EXPECT_EQ(
      DaysWhere(D(2016, 1, 1), D(2016, 6, 30), [&](TDateTime d) { return MatchRecurring(wdm, 1, d, 1); }),
      (std::vector<TDateTime>{D(2016, 1, 12), D(2016, 3, 8), D(2016, 5, 10)}));
  // The last Friday of every month from the end.
  auto last = Recurring(1, D(2016, 1, 29), 1, 2);
  last.startIsWeekdayOfMonth = true;
  last.startWeekday = 5;
  last.startOrder = -1;
  EXPECT_TRUE(MatchRecurring(last, 1, D(2016, 4, 29), 1));
  EXPECT_FALSE(MatchRecurring(last, 1, D(2016, 4, 22), 1));
}

TEST(MatchRecurring, BadPeriodOrUnitNeverOccurs)
{
  for (int period : {0, -3}) {
    const auto rule = Recurring(1, D(2016, 1, 1), period, 0);
    EXPECT_TRUE(
        DaysWhere(D(2016, 1, 1), D(2016, 1, 31), [&](TDateTime d) { return MatchRecurring(rule, 1, d, 1); })
            .empty())
        << "period " << period;
  }
  const auto unit = Recurring(1, D(2016, 1, 1), 1, 4);
  EXPECT_FALSE(MatchRecurring(unit, 1, D(2016, 1, 1), 1));
}

TPeriodicalDateInfo Periodical(int repeat, int duration, TYmd start, std::uint16_t flags,
                               int durationKind = 0, TYmd end = {})
{
  TPeriodicalDateInfo p;
  p.kind = 4;
  p.key = QStringLiteral("PED");
  p.repeat = repeat;
  p.duration = duration;
  p.startDay = start.day;
  p.startMonth = start.month;
  p.startYear = start.year;
  p.flags = flags;
  p.durationKind = durationKind;
  p.endDay = end.day;
  p.endMonth = end.month;
  p.endYear = end.year;
  return p;
}

std::vector<TPeriodicalOccurrence> Occurrences(const TPeriodicalDateInfo& rule, TDateTime date,
                                               TDateTime today = 0, std::uint8_t mode = 3)
{
  std::vector<TPeriodicalOccurrence> out;
  PeriodicalOccurrences(rule, rule.kind, date, today, mode, out);
  return out;
}

TEST(PeriodicalOccurrences, YearlyFrom30DecemberReachesIntoTheNextYear)
{
  const auto rule = Periodical(1, 5, {2010, 12, 30}, 0);
  EXPECT_TRUE(Occurrences(rule, D(2016, 12, 29)).empty());
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    const auto found = Occurrences(rule, D(2017, 1, day));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].params.start, D(2016, 12, 30));
    EXPECT_EQ(found[0].params.currentDay, 2 + day);
    EXPECT_EQ(found[0].params.totalDays, 5);
    EXPECT_EQ(found[0].mode, 3);
  }
  EXPECT_TRUE(Occurrences(rule, D(2017, 1, 4)).empty());
  std::vector<TPeriodicalOccurrence> none;
  PeriodicalOccurrences(rule, 5, D(2017, 1, 1), 0, 3, none);
  EXPECT_TRUE(none.empty()) << "kind mismatch";
}

TEST(PeriodicalOccurrences, ListDisplayOptions)
{
  // Once, 10 to 14 March 2016; today is 12 March.
  const TDateTime today = D(2016, 3, 12);
  struct TCase {
    const char* name;
    std::uint16_t flags;
    std::uint8_t callerMode;
    std::vector<int> modes; // mode on 9..15 March, -1 = no occurrence
  };
  const std::vector<TCase> cases = {
      {"every day", 0, 3, {-1, 3, 3, 3, 3, 3, -1}},
      {"current date only", 1, 3, {-1, -1, -1, 3, -1, -1, -1}},
      {"current date only, every day in the calendar", 1 | 4, 3, {-1, 2, 2, 3, 2, 2, -1}},
      {"calendar option without the calendar bit", 1 | 4, 1, {-1, -1, -1, 1, -1, -1, -1}},
      {"first, last and current", 2, 3, {-1, 3, -1, 3, -1, 3, -1}},
      {"first, last and current, every day in the calendar", 2 | 4, 3, {-1, 3, 2, 3, 2, 3, -1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rule = Periodical(0, 5, {2016, 3, 10}, c.flags);
    for (int i = 0; i < 7; ++i) {
      const auto found = Occurrences(rule, D(2016, 3, 9 + i), today, c.callerMode);
      if (c.modes[static_cast<std::size_t>(i)] < 0) {
        EXPECT_TRUE(found.empty()) << "day " << 9 + i;
      } else {
        ASSERT_EQ(found.size(), 1u) << "day " << 9 + i;
        EXPECT_EQ(found[0].mode, c.modes[static_cast<std::size_t>(i)]) << "day " << 9 + i;
        EXPECT_EQ(found[0].params.currentDay, i);
      }
    }
  }
}

TEST(PeriodicalOccurrences, DurationKinds)
{
  // Once, up to an end date: 20 February to 2 March 2016 (12 days, leap year).
  const auto once = Periodical(0, 0, {2016, 2, 20}, 0, 1, {2016, 3, 2});
  ASSERT_EQ(Occurrences(once, D(2016, 3, 2)).size(), 1u);
  EXPECT_EQ(Occurrences(once, D(2016, 3, 2))[0].params.totalDays, 12);
  EXPECT_TRUE(Occurrences(once, D(2016, 3, 3)).empty());
  // An end before the start gives no period.
  EXPECT_TRUE(Occurrences(Periodical(0, 0, {2016, 2, 20}, 0, 1, {2016, 2, 10}), D(2016, 2, 20)).empty());

  // Once, up to the end of the month.
  const auto toMonthEnd = Periodical(0, 0, {2016, 2, 27}, 0, 2);
  EXPECT_EQ(Occurrences(toMonthEnd, D(2016, 2, 29)).at(0).params.totalDays, 3);
  EXPECT_TRUE(Occurrences(toMonthEnd, D(2016, 3, 1)).empty());

  // Yearly, 20 December to 10 January: crosses the turn of the year.
  const auto winter = Periodical(1, 0, {2008, 12, 20}, 0, 1, {2008, 1, 10});
  const auto jan = Occurrences(winter, D(2017, 1, 10));
  ASSERT_EQ(jan.size(), 1u);
  EXPECT_EQ(jan[0].params.start, D(2016, 12, 20));
  EXPECT_EQ(jan[0].params.totalDays, 22);
  EXPECT_TRUE(Occurrences(winter, D(2017, 1, 11)).empty());

  // Yearly from 29 February: only in leap years.
  const auto leap = Periodical(1, 3, {2008, 2, 29}, 0);
  EXPECT_EQ(Occurrences(leap, D(2016, 3, 2)).size(), 1u);
  EXPECT_TRUE(Occurrences(leap, D(2017, 3, 1)).empty());

  // Monthly from the 25th up to the 5th of the next month.
  const auto monthly = Periodical(2, 0, {2008, 12, 25}, 0, 1, {2008, 12, 5});
  const auto feb = Occurrences(monthly, D(2016, 3, 5));
  ASSERT_EQ(feb.size(), 1u);
  EXPECT_EQ(feb[0].params.start, D(2016, 2, 25));
  EXPECT_EQ(feb[0].params.totalDays, 10);
  EXPECT_TRUE(Occurrences(monthly, D(2016, 3, 6)).empty());

  // Monthly from the 31st: months without one have no period.
  const auto monthEnd = Periodical(2, 2, {2008, 12, 31}, 0);
  EXPECT_EQ(Occurrences(monthEnd, D(2016, 4, 1)).size(), 1u); // from 31 March
  EXPECT_TRUE(Occurrences(monthEnd, D(2016, 5, 1)).empty());  // no 31 April

  // Overlapping periods: every month, 40 days long.
  const auto overlap = Periodical(2, 40, {2008, 12, 1}, 0);
  const auto both = Occurrences(overlap, D(2016, 3, 5));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].params.start, D(2016, 3, 1));
  EXPECT_EQ(both[1].params.start, D(2016, 2, 1));
}

// With an end date the start day is clamped into its month like the end day, so a
// period from 29 February still occurs in years without one; with a number of days
// or "to the end of the month" a missing start day gives no period.
TEST(PeriodicalOccurrences, StartDayClampedOnlyWithAnEndDate)
{
  struct TCase {
    const char* name;
    TPeriodicalDateInfo rule;
    TDateTime date;
    TDateTime start; // 0: no occurrence on `date`
    int totalDays;
  };
  // PED.1.0.29.02.2000.0.1.03.03.2000: yearly, 29 February to 3 March.
  const auto leapWeek = Periodical(1, 0, {2000, 2, 29}, 0, 1, {2000, 3, 3});
  // PED.2.0.31.12.2008.0.1.05.12.2008: monthly, the 31st to the 5th of the next month.
  const auto monthEnd = Periodical(2, 0, {2008, 12, 31}, 0, 1, {2008, 12, 5});
  const std::vector<TCase> cases = {
      {"leap year: from the 29th", leapWeek, D(2016, 2, 29), D(2016, 2, 29), 4},
      {"leap year: the 28th is before the start", leapWeek, D(2016, 2, 28), 0, 0},
      {"common year: from the 28th", leapWeek, D(2017, 2, 28), D(2017, 2, 28), 4},
      {"common year: to 3 March", leapWeek, D(2017, 3, 3), D(2017, 2, 28), 4},
      {"common year: not after 3 March", leapWeek, D(2017, 3, 4), 0, 0},
      {"year 2100 is common", leapWeek, D(2100, 3, 1), D(2100, 2, 28), 4},
      {"first year", leapWeek, D(1, 2, 28), D(1, 2, 28), 4},
      {"30-day month: from the 30th", monthEnd, D(2016, 4, 30), D(2016, 4, 30), 6},
      {"30-day month: to the 5th", monthEnd, D(2016, 5, 5), D(2016, 4, 30), 6},
      {"February of a leap year", monthEnd, D(2016, 3, 1), D(2016, 2, 29), 6},
      {"31-day month keeps the 31st", monthEnd, D(2016, 3, 30), 0, 0},
      {"days: no 29 February, no period", Periodical(1, 4, {2000, 2, 29}, 0), D(2017, 2, 28), 0, 0},
      {"month end: no 29 February, no period", Periodical(1, 0, {2000, 2, 29}, 0, 2), D(2017, 2, 28), 0, 0},
      {"days: no 31 April, no period", Periodical(2, 6, {2008, 12, 31}, 0), D(2016, 4, 30), 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = Occurrences(c.rule, c.date);
    if (c.start == 0) {
      EXPECT_TRUE(found.empty());
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].params.start, c.start);
    EXPECT_EQ(found[0].params.totalDays, c.totalDays);
    EXPECT_EQ(found[0].params.currentDay, static_cast<int>(c.date - c.start) + 1);
  }
}

TMovableSingleDateInfo Movable(TDateTime base, int first, int last, int target, int direction, bool onlyMoved)
{
  TMovableSingleDateInfo r;
  r.kind = 1;
  r.key = QStringLiteral("MDS");
  r.base = base;
  r.conditionFirst = first;
  r.conditionLast = last;
  r.target = target;
  r.direction = direction;
  r.onlyWhenMoved = onlyMoved;
  return r;
}

TEST(MatchMovable, SingleAroundNewYear)
{
  struct TCase {
    const char* name;
    TMovableSingleDateInfo rule;
    int result1, result2, result3; // on 1, 2 and 3 January
  };
  // 1 January 2017 is a Sunday, 1 January 2019 a Tuesday.
  const std::vector<TCase> cases = {
      {"Sunday moves to Monday", Movable(D(2017, 1, 1), 6, 7, 1, 1, false), 0, 1, 0},
      {"Tuesday stays", Movable(D(2019, 1, 1), 6, 7, 1, 1, false), 2, 0, 0},
      {"Tuesday, only when moved", Movable(D(2019, 1, 1), 6, 7, 1, 1, true), 0, 0, 0},
      {"wrapping condition Sunday..Tuesday, next Wednesday", Movable(D(2019, 1, 1), 7, 2, 3, 1, false), 0, 1,
       0},
      {"unknown direction stays", Movable(D(2017, 1, 1), 6, 7, 1, 5, false), 2, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int y = YearOf(c.rule.base);
    EXPECT_EQ(MatchMovableSingle(c.rule, 1, D(y, 1, 1)), c.result1);
    EXPECT_EQ(MatchMovableSingle(c.rule, 1, D(y, 1, 2)), c.result2);
    EXPECT_EQ(MatchMovableSingle(c.rule, 1, D(y, 1, 3)), c.result3);
  }
  // Previous: Sunday 1 January 2017 back to Friday 30 December 2016.
  EXPECT_EQ(MatchMovableSingle(Movable(D(2017, 1, 1), 6, 7, 5, 0, false), 1, D(2016, 12, 30)), 1);
  EXPECT_EQ(MatchMovableSingle(cases[0].rule, 2, D(2017, 1, 2)), 0) << "kind mismatch";
}

TEST(MatchMovable, DoubleAndRelative)
{
  // Saturday -> next Monday, Sunday -> next Monday.
  const auto Double = [](TDateTime base) {
    TMovableDoubleDateInfo r;
    static_cast<TMovableSingleDateInfo&>(r) = Movable(base, 6, 6, 1, 1, false);
    r.conditionFirst2 = 7;
    r.conditionLast2 = 7;
    r.target2 = 1;
    r.direction2 = 1;
    return r;
  };
  const auto sunday = Double(D(2017, 1, 1));
  EXPECT_EQ(DaysWhere(D(2016, 12, 25), D(2017, 1, 8),
                      [&](TDateTime d) { return MatchMovableDouble(sunday, 1, d); }),
            std::vector<TDateTime>{D(2017, 1, 2)});
  const auto saturday = Double(D(2022, 1, 1));
  EXPECT_EQ(DaysWhere(D(2021, 12, 25), D(2022, 1, 8),
                      [&](TDateTime d) { return MatchMovableDouble(saturday, 1, d); }),
            std::vector<TDateTime>{D(2022, 1, 3)});
  const auto tuesday = Double(D(2019, 1, 1));
  EXPECT_EQ(DaysWhere(D(2018, 12, 25), D(2019, 1, 8),
                      [&](TDateTime d) { return MatchMovableDouble(tuesday, 1, d); }),
            std::vector<TDateTime>{D(2019, 1, 1)});

  // Base 1 May 2016 is the first Sunday of May; moves to the first Monday of May.
  TMovableRelativeDateInfo rel;
  rel.kind = 3;
  rel.base = D(2016, 5, 1);
  rel.baseMeetsCondition = true;
  rel.targetWeekday = 1;
  rel.targetOrder = 1;
  rel.targetMonth = 5;
  rel.targetYear = 2016;
  EXPECT_EQ(
      DaysWhere(D(2016, 4, 1), D(2016, 6, 30), [&](TDateTime d) { return MatchMovableRelative(rel, 3, d); }),
      std::vector<TDateTime>{D(2016, 5, 2)});
  rel.targetOrder = -1; // the last Monday of May
  EXPECT_TRUE(MatchMovableRelative(rel, 3, D(2016, 5, 30)));
  rel.baseMeetsCondition = false;
  EXPECT_EQ(
      DaysWhere(D(2016, 4, 1), D(2016, 6, 30), [&](TDateTime d) { return MatchMovableRelative(rel, 3, d); }),
      std::vector<TDateTime>{D(2016, 5, 1)});
  EXPECT_FALSE(MatchMovableRelative(rel, 1, D(2016, 5, 1))) << "kind mismatch";
}

TEST(MatchCelebration, LeapDayAnniversaries)
{
  TCelebrationDateInfo rule;
  rule.kind = 4;
  rule.date = D(2000, 2, 29);
  EXPECT_TRUE(MatchCelebration(rule, 4, D(2000, 2, 29)));
  EXPECT_TRUE(MatchCelebration(rule, 4, D(2016, 2, 29)));
  EXPECT_FALSE(MatchCelebration(rule, 4, D(1996, 2, 29))) << "before the first year";
  EXPECT_FALSE(MatchCelebration(rule, 5, D(2016, 2, 29))) << "kind mismatch";
  const auto in = [&](int year) {
    return DaysWhere(D(year, 1, 1), D(year, 12, 31),
                     [&](TDateTime d) { return MatchCelebration(rule, 4, d); });
  };
  EXPECT_TRUE(in(2017).empty());
  EXPECT_TRUE(in(2100).empty());
  EXPECT_EQ(in(2400), std::vector<TDateTime>{D(2400, 2, 29)});
}

} // namespace
} // namespace orv
