#include "engine/slotindex.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

constexpr int kKind = 1;

/// Periodical rules of every repeat and duration kind, starting on days that
/// months lack (29 to 31) as well as ordinary ones, with lengths around the
/// bounds the cheap test relies on.
std::vector<TPeriodicalDateInfo> PeriodicalRules()
{
  std::vector<TPeriodicalDateInfo> rules;
  for (int repeat : {0, 1, 2})
    for (int kind : {0, 1, 2, 3})
      for (int duration : {-1, 0, 1, 5, 28, 29, 62, 365, 366, 800})
        for (const auto& [day, month] :
             std::vector<std::pair<int, int>>{{1, 1}, {29, 2}, {30, 12}, {31, 1}, {15, 6}})
          for (const auto& [endDay, endMonth] : std::vector<std::pair<int, int>>{{3, 1}, {28, 2}, {31, 12}}) {
            TPeriodicalDateInfo r;
            r.kind = kKind;
            r.key = QStringLiteral("PED");
            r.repeat = repeat;
            r.durationKind = kind;
            r.duration = duration;
            r.flags = 0;
            r.startDay = day;
            r.startMonth = month;
            r.startYear = 2015;
            r.endDay = endDay;
            r.endMonth = endMonth;
            r.endYear = 2016;
            rules.push_back(r);
          }
  return rules;
}

TEST(SlotIndex, PeriodicalCheapTestKeepsEveryDateAPeriodCovers)
{
  TSetRules rules;
  rules.periodical = PeriodicalRules();
  TSlotIndex slot;
  slot.BuildRules(rules, kKind);
  ASSERT_EQ(slot.periodical.size(), rules.periodical.size());
  std::vector<TPeriodicalOccurrence> periods;
  int covered = 0;
  for (TDateTime d = EncodeDate(2014, 11, 1); d <= EncodeDate(2017, 3, 31); ++d) {
    const TDateContext c = MakeDateContext(d, 1);
    for (const TPeriodicalRef& ref : slot.periodical) {
      periods.clear();
      PeriodicalOccurrences(rules.periodical[ref.rule], kKind, d, d, emList | emCalendar, periods);
      if (periods.empty())
        continue;
      ++covered;
      ASSERT_TRUE(MayCover(ref, c)) << "rule " << ref.rule << " serial " << d;
    }
  }
  EXPECT_GT(covered, 1000) << "the sweep must reach covered days";
}

TEST(SlotIndex, MovableCandidatesHoldEveryDateTheRuleOccursOn)
{
  TSetRules rules;
  for (int first = 1; first <= 7; ++first)
    for (int last = 1; last <= 7; ++last)
      for (int target : {1, 3, 7})
        for (int direction : {0, 1, 2})
          for (bool onlyWhenMoved : {false, true}) {
            TMovableDoubleDateInfo r;
            r.kind = kKind;
            r.base = EncodeDate(2016, 1, 1) + first * 3 + last; // bases on every weekday
            r.conditionFirst = first;
            r.conditionLast = last;
            r.target = target;
            r.direction = direction;
            r.conditionFirst2 = last;
            r.conditionLast2 = first;
            r.target2 = 8 - target;
            r.direction2 = 1 - direction;
            r.onlyWhenMoved = onlyWhenMoved;
            rules.movableDouble.push_back(r);
            rules.movableSingle.push_back(r);
          }
  TSlotIndex slot;
  slot.BuildRules(rules, kKind);
  int hits = 0;
  for (TDateTime d = EncodeDate(2015, 12, 20); d <= EncodeDate(2016, 2, 15); ++d) {
    const TDateContext c = MakeDateContext(d, 1);
    for (const TMovableRef& ref : slot.movableSingle) {
      const TMovableSingleDateInfo& r = rules.movableSingle[ref.rule];
      ASSERT_EQ(Matches(ref, r, kKind, c), MatchMovableSingle(r, kKind, d));
      hits += MatchMovableSingle(r, kKind, d) != 0;
    }
    for (const TMovableRef& ref : slot.movableDouble) {
      const TMovableDoubleDateInfo& r = rules.movableDouble[ref.rule];
      ASSERT_EQ(Matches(ref, r, kKind, c), MatchMovableDouble(r, kKind, d));
    }
  }
  EXPECT_GT(hits, 100);
}

TEST(SlotIndex, RecurringCheapTestAgreesWithTheRuleTest)
{
  TSetRules rules;
  for (int unit : {0, 1, 2, 3, 4})
    for (int period : {0, 1, 2, 3})
      for (bool wdm : {false, true}) {
        TRecurringDateInfo r;
        r.kind = kKind;
        r.start = EncodeDate(2016, 1, 31);
        r.startIsWeekdayOfMonth = wdm;
        r.startWeekday = 7;
        r.startOrder = wdm ? -1 : 0;
        r.period = period;
        r.unit = unit;
        r.weekdayMask = 0x15;
        r.hasEnd = period != 2;
        r.end = EncodeDate(2018, 6, 30);
        rules.recurring.push_back(r);
      }
  TSlotIndex slot;
  slot.BuildRules(rules, kKind);
  for (TDateTime d = EncodeDate(2015, 12, 1); d <= EncodeDate(2019, 1, 31); ++d) {
    const TDateContext c = MakeDateContext(d, 3);
    std::vector<bool> viaIndex(rules.recurring.size(), false);
    for (const TRecurringRef& ref : slot.recurring)
      viaIndex[ref.rule] = Matches(ref, rules, kKind, c);
    for (std::size_t i = 0; i < rules.recurring.size(); ++i)
      ASSERT_EQ(viaIndex[i], MatchRecurring(rules.recurring[i], kKind, d, 3))
          << "rule " << i << " serial " << d;
  }
}

} // namespace
} // namespace orv
