#include "engine/daycandidates.h"

#include "engine/eventkinds.h"
#include "engine/slotindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace orv {
namespace {

constexpr int kKind = 1;
using TCode = TDayCandidates::TCode;

/// Records of every rule form with random fields, including values only a
/// hand-edited file has (weekday 0 or 8, month 13, direction 2), dates around the
/// year boundaries and serials with a time of day.
TSetRules RandomRules(unsigned seed, int year)
{
  std::mt19937 random(seed);
  const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const auto valid = [](int y) { return std::clamp(y, kMinYear, kMaxYear); };
  const auto pickYear = [&](int lo, int hi) { return valid(pick(lo, hi)); };
  // Within the calendar's range: from November of the year before to April after.
  const auto dateNear = [&](int y) {
    const TDateTime date = EncodeDate(valid(y - 1), 11, 1) + pick(0, 520);
    return std::clamp<TDateTime>(date, kMinSerial, kMaxSerial);
  };
  TSetRules rules;
  for (int i = 0; i < 40; ++i) {
    TWDMDateInfo r;
    r.kind = kKind;
    r.weekday = pick(0, 8);
    r.order = pick(-5, 5);
    r.month = pick(0, 13);
    r.fullWeeksOnly = pick(0, 1) == 1;
    rules.weekdayOfMonth.push_back(r);
  }
  for (int i = 0; i < 80; ++i) {
    TRecurringDateInfo r;
    r.kind = i % 9 == 0 ? kKind + 1 : kKind; // records of the other section are not indexed
    r.start = pick(0, 3) == 0 ? dateNear(year)
                              : EncodeDate(pickYear(year - 30, year + 1), pick(1, 12), pick(1, 28));
    r.unit = pick(0, 4);
    r.period = pick(0, 40);
    r.startIsWeekdayOfMonth = pick(0, 1) == 1;
    r.startWeekday = pick(0, 7);
    r.startOrder = pick(-5, 5);
    r.weekdayMask = static_cast<std::uint8_t>(pick(0, 127));
    r.hasEnd = pick(0, 1) == 1;
    r.end = r.start + pick(-10, 900);
    rules.recurring.push_back(r);
  }
  for (int i = 0; i < 60; ++i) {
    TPeriodicalDateInfo r;
    r.kind = kKind;
    r.repeat = pick(0, 3);
    r.durationKind = pick(0, 2);
    r.duration = pick(-1, 400);
    r.startDay = pick(0, 31);
    r.startMonth = pick(0, 12);
    r.startYear = pickYear(year - 2, year + 1);
    r.endDay = pick(1, 31);
    r.endMonth = pick(1, 12);
    r.endYear = valid(r.startYear + pick(0, 1));
    rules.periodical.push_back(r);
  }
  for (int i = 0; i < 40; ++i) {
    TMovableDoubleDateInfo r;
    r.kind = kKind;
    r.base = dateNear(year) + (i % 10 == 0 ? 0.5 : 0.0);
    r.conditionFirst = pick(1, 7);
    r.conditionLast = pick(1, 7);
    r.target = pick(1, 7);
    r.direction = pick(0, 2);
    r.onlyWhenMoved = pick(0, 1) == 1;
    r.conditionFirst2 = pick(1, 7);
    r.conditionLast2 = pick(1, 7);
    r.target2 = pick(1, 7);
    r.direction2 = pick(0, 2);
    rules.movableDouble.push_back(r);
    rules.movableSingle.push_back(r); // the single form reads the first condition only
  }
  for (int i = 0; i < 30; ++i) {
    TMovableRelativeDateInfo r;
    r.kind = kKind;
    r.base = dateNear(year);
    r.baseMeetsCondition = pick(0, 1) == 1;
    r.targetWeekday = pick(0, 8);
    r.targetOrder = pick(-5, 5);
    r.targetMonth = pick(0, 13);
    r.targetYear = pickYear(year - 1, year + 1);
    rules.movableRelative.push_back(r);
  }
  for (int i = 0; i < 40; ++i) {
    TCelebrationDateInfo r;
    r.kind = kKind;
    r.date = i % 8 == 0
                 ? EncodeDate(2000, 2, 29)
                 : EncodeDate(pickYear(std::min(1900, year), year + 1), pick(1, 12), pick(1, 31) % 28 + 1);
    rules.celebration.push_back(r);
  }
  return rules;
}

/// What the scan of the whole section tests on `c` past the cheap tests, in scan
/// order: the weekday-of-month step, then the steps after the key lookups.
std::pair<std::vector<TCode>, std::vector<TCode>> Expected(const TSlotIndex& slot, const TDateContext& c)
{
  std::vector<TCode> before, after;
  const auto add = [&](std::vector<TCode>& list, bool pass, TRuleStep step, std::size_t i) {
    if (pass)
      list.push_back(TDayCandidates::Code(step, i));
  };
  for (std::size_t i = 0; i < slot.weekdayOfMonth.size(); ++i)
    add(before, MayMatch(slot.weekdayOfMonth[i], c), TRuleStep::WeekdayOfMonth, i);
  for (std::size_t i = 0; i < slot.recurring.size(); ++i)
    add(after, MayMatch(slot.recurring[i], c), TRuleStep::Recurring, i);
  for (std::size_t i = 0; i < slot.periodical.size(); ++i)
    add(after, MayCover(slot.periodical[i], c), TRuleStep::Periodical, i);
  for (std::size_t i = 0; i < slot.movableSingle.size(); ++i)
    add(after, MayMatch(slot.movableSingle[i], c, false), TRuleStep::MovableSingle, i);
  for (std::size_t i = 0; i < slot.movableDouble.size(); ++i)
    add(after, MayMatch(slot.movableDouble[i], c, true), TRuleStep::MovableDouble, i);
  for (std::size_t i = 0; i < slot.movableRelative.size(); ++i)
    add(after, MayMatch(slot.movableRelative[i], c), TRuleStep::MovableRelative, i);
  for (std::size_t i = 0; i < slot.celebration.size(); ++i)
    add(after, MayMatch(slot.celebration[i], c), TRuleStep::Celebration, i);
  return {before, after};
}

std::vector<TCode> Listed(std::span<const TCode> codes)
{
  return {codes.begin(), codes.end()};
}

// Every record whose cheap test passes on a day is listed for that day, once, in
// scan order, and no other: the events of a date then come out as from the full scan.
TEST(DayCandidates, EachDayListsExactlyTheRecordsTheFullScanWouldTestInScanOrder)
{
  const int years[] = {1, 1900, 1999, 2000, 2015, 2016, 2017, 2100, 9999};
  unsigned seed = 7;
  for (int year : years)
    for (int round = 0; round < 3; ++round, ++seed) {
      const TSetRules rules = RandomRules(seed, year);
      TSlotIndex slot;
      slot.BuildRules(rules, kKind);
      TYearContexts table;
      table.Prepare(year, 1);
      TDayCandidates candidates;
      candidates.Build(slot, table);
      ASSERT_EQ(candidates.Year(), year);
      std::size_t listed = 0;
      for (int i = 0; i < table.DayCount(); ++i) {
        const auto [before, after] = Expected(slot, table.Day(i));
        ASSERT_EQ(Listed(candidates.WeekdayOfMonth(i)), before)
            << "year " << year << " seed " << seed << " day " << i;
        ASSERT_EQ(Listed(candidates.Rest(i)), after) << "year " << year << " seed " << seed << " day " << i;
        listed += before.size() + after.size();
      }
      EXPECT_GT(listed, 100u) << "the random records should occur now and then";
    }
}

// Sections from one record of each form to the full random set: each day lists
// exactly the records of the full scan, in scan order, whether a few days of the
// year have candidates or nearly all, and the busy days are those with any.
TEST(DayCandidates, FewAndManyCandidatesAreListedAlike)
{
  const int years[] = {1, 1900, 2000, 2016, 2100, 9999};
  const std::size_t sizes[] = {1, 2, 3, 5, 40};
  unsigned seed = 101;
  int quietest = 366, busiest = 0; // days with candidates in a section's year
  for (int year : years)
    for (const std::size_t size : sizes) {
      TSetRules rules = RandomRules(++seed, year);
      const auto keep = [size](auto& records) { records.resize(std::min(records.size(), size)); };
      keep(rules.weekdayOfMonth);
      keep(rules.recurring);
      keep(rules.periodical);
      keep(rules.movableSingle);
      keep(rules.movableDouble);
      keep(rules.movableRelative);
      keep(rules.celebration);
      TSlotIndex slot;
      slot.BuildRules(rules, kKind);
      TYearContexts table;
      table.Prepare(year, 1);
      TDayCandidates candidates;
      candidates.Build(slot, table);
      int busyDays = 0;
      for (int i = 0; i < table.DayCount(); ++i) {
        const auto [before, after] = Expected(slot, table.Day(i));
        ASSERT_TRUE(candidates.Lead(i).empty()) << "no keys in this section";
        ASSERT_TRUE(candidates.Keys(i).empty()) << "no keys in this section";
        ASSERT_EQ(Listed(candidates.WeekdayOfMonth(i)), before)
            << "year " << year << " size " << size << " day " << i;
        ASSERT_EQ(Listed(candidates.Rest(i)), after) << "year " << year << " size " << size << " day " << i;
        const bool busy = ((candidates.BusyDays()[static_cast<std::size_t>(i) / 64] >> (i % 64)) & 1u) != 0;
        ASSERT_EQ(busy, !candidates.All(i).empty()) << "year " << year << " size " << size << " day " << i;
        busyDays += busy ? 1 : 0;
      }
      busiest = std::max(busiest, busyDays);
      quietest = std::min(quietest, busyDays);
    }
  EXPECT_LT(quietest, 20) << "no section had candidates on few days only";
  EXPECT_GT(busiest, 300) << "no section had candidates on nearly every day";
}

/// A movable rule of `base` that moves a Saturday or Sunday to the next Monday.
TMovableSingleDateInfo WeekendToMonday(TDateTime base, bool onlyWhenMoved = false)
{
  TMovableSingleDateInfo r;
  r.kind = kKind;
  r.base = base;
  r.conditionFirst = 6;
  r.conditionLast = 7;
  r.target = 1;
  r.direction = 1;
  r.onlyWhenMoved = onlyWhenMoved;
  return r;
}

// A movable rule falls on one day at most, its base or the day it moves to: only
// that day lists it, so the other one is not evaluated for nothing.
TEST(DayCandidates, MovableRecordsAreListedOnTheDayTheyFallOnOnly)
{
  struct TCase {
    const char* what;
    TDateTime base;
    bool onlyWhenMoved;
    std::vector<int> listedDays; // day indexes of 2017
  };
  const TCase cases[] = {
      {"a Sunday moved to Monday", EncodeDate(2017, 1, 1), false, {1}},
      {"a Wednesday outside the condition stays", EncodeDate(2017, 3, 1), false, {59}},
      {"a Wednesday shown only when moved", EncodeDate(2017, 3, 1), true, {}},
      {"a Sunday moved into the next year", EncodeDate(2017, 12, 31), false, {}},
  };
  const TCode code = TDayCandidates::Code(TRuleStep::MovableSingle, 0);
  for (const TCase& c : cases) {
    TSetRules rules;
    rules.movableSingle.push_back(WeekendToMonday(c.base, c.onlyWhenMoved));
    TSlotIndex slot;
    slot.BuildRules(rules, kKind);
    TYearContexts table;
    table.Prepare(2017, 1);
    const TDayCandidates& candidates = slot.CandidatesOf(table);
    for (int i = 0; i < table.DayCount(); ++i) {
      const bool listed = std::find(c.listedDays.begin(), c.listedDays.end(), i) != c.listedDays.end();
      ASSERT_EQ(Listed(candidates.Rest(i)), listed ? std::vector<TCode>{code} : std::vector<TCode>{})
          << c.what << ": day " << i;
      // The full test agrees: the rule occurs exactly on the days listed.
      EXPECT_EQ(MatchMovableSingle(rules.movableSingle[0], kKind, table.Day(i).date) != 0, listed)
          << c.what << ": day " << i;
    }
  }
}

TEST(DayCandidates, MovableListsAreMadeAgainForNewBases)
{
  TSetRules rules;
  rules.movableSingle.push_back(WeekendToMonday(EncodeDate(2017, 1, 1))); // a Sunday, moved to Monday
  TSlotIndex slot;
  slot.BuildRules(rules, kKind);
  TYearContexts table;
  table.Prepare(2017, 1);
  const TCode code = TDayCandidates::Code(TRuleStep::MovableSingle, 0);
  EXPECT_EQ(Listed(slot.CandidatesOf(table).Rest(1)), std::vector<TCode>{code});

  // New bases for another displayed year: the lists are made again, not kept.
  rules.movableSingle[0].base = EncodeDate(2017, 12, 30); // a Saturday, moved to Monday 1 January
  slot.BuildMovableRules(rules, kKind);
  const TDayCandidates& again = slot.CandidatesOf(table);
  EXPECT_TRUE(again.Rest(1).empty());
  EXPECT_TRUE(again.Rest(363).empty());
  table.Prepare(2018, 1);
  EXPECT_EQ(Listed(slot.CandidatesOf(table).Rest(0)), std::vector<TCode>{code});
}

TEST(DayCandidates, WeekdayOfMonthRecordsComeBeforeTheKeyLookupsAndKeepFileOrder)
{
  TSetRules rules;
  for (int weekday : {3, 1, 3}) {
    TWDMDateInfo r;
    r.kind = kKind;
    r.weekday = weekday;
    r.order = 1;
    r.month = 0;
    rules.weekdayOfMonth.push_back(r);
  }
  TCelebrationDateInfo c;
  c.kind = kKind;
  c.date = EncodeDate(1990, 1, 6);
  rules.celebration.push_back(c);
  TSlotIndex slot;
  slot.BuildRules(rules, kKind);
  TYearContexts table;
  table.Prepare(2016, 1);
  const TDayCandidates& candidates = slot.CandidatesOf(table);
  // 6 January 2016 is a Wednesday (3).
  EXPECT_EQ(Listed(candidates.WeekdayOfMonth(5)),
            (std::vector<TCode>{TDayCandidates::Code(TRuleStep::WeekdayOfMonth, 0),
                                TDayCandidates::Code(TRuleStep::WeekdayOfMonth, 2)}));
  EXPECT_EQ(Listed(candidates.Rest(5)), std::vector<TCode>{TDayCandidates::Code(TRuleStep::Celebration, 0)});
  EXPECT_EQ(Listed(candidates.WeekdayOfMonth(3)),
            std::vector<TCode>{TDayCandidates::Code(TRuleStep::WeekdayOfMonth, 1)}); // Monday 4 January
  EXPECT_TRUE(candidates.Rest(3).empty());
}

/// A section whose keys are of every key-only form, several of each, with
/// spellings a date never builds ("1.05", "ROE.+1") and far Easter offsets.
QStringList KeyOnlyKeys()
{
  QStringList keys;
  for (int month = 1; month <= 12; ++month)
    for (int day : {1, 7, 13, 28, 29, 30, 31})
      keys << QStringLiteral("%1.%2").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
  for (int offset : {-400, -300, -49, -7, -1, 0, 1, 39, 49, 50, 250, 340})
    keys << QStringLiteral("ROE.%1").arg(offset) << QStringLiteral("rce.%1").arg(offset);
  for (const char* date :
       {"01.01", "25.12", "29.02", "31.12", "19.12", "14.01", "28.02", "01.03", "13.03", "31.10"})
    keys << QStringLiteral("JCD.") + QLatin1String(date);
  for (int weekday = 1; weekday <= 7; ++weekday)
    for (int day : {1, 13, 29, 31})
      keys << QStringLiteral("PD.%1.%2").arg(weekday).arg(day, 2, 10, QLatin1Char('0'));
  for (int day : {1, 59, 60, 256, 365, 366})
    keys << QStringLiteral("PD.%1").arg(day);
  for (int year : {1, 1900, 2000, 2016, 2100, 9999})
    for (const char* dayMonth : {"01.01", "29.02", "31.12", "15.06"})
      keys << QLatin1String(dayMonth) + QStringLiteral(".%1").arg(year, 4, 10, QLatin1Char('0'));
  keys << QStringLiteral("1.05") << QStringLiteral("ROE.+1") << QStringLiteral("PD.0")
       << QStringLiteral("31.13");
  return keys;
}

TSlotIndex KeySlot(const QStringList& keys, int kind)
{
  QString text = QStringLiteral("[S]\n");
  for (const QString& key : keys)
    text += key + QStringLiteral("=Text of ") + key + u'\n';
  TSlotIndex slot;
  slot.BuildEntries(TIniFile::FromText(text), u"S", keys);
  slot.BuildRules(TSetRules{}, kind);
  return slot;
}

// The key-only entries listed for a day are exactly those the date's lookups
// find, in the order a date looks them up; notes list their dated keys only.
TEST(DayCandidates, KeyOnlyEntriesAreThoseTheDateLooksUpInLookupOrder)
{
  const QStringList keys = KeyOnlyKeys();
  TSlotIndex common = KeySlot(keys, kKind);
  TSlotIndex notes = KeySlot(keys, ekNote);
  const auto codes = [](std::initializer_list<int> entries) {
    std::vector<TCode> out;
    for (int entry : entries)
      if (entry >= 0)
        out.push_back(TDayCandidates::Code(TRuleStep::Key, static_cast<std::size_t>(entry)));
    return out;
  };
  TYearContexts table;
  std::size_t found = 0;
  for (int year : {1, 2, 1582, 1700, 1899, 1900, 2000, 2016, 2023, 2100, 9998, 9999}) {
    table.Prepare(year, 1);
    const TDayCandidates& listed = common.CandidatesOf(table);
    const TDayCandidates& listedNotes = notes.CandidatesOf(table);
    const TKeyIndex& k = common.Keys();
    for (int i = 0; i < table.DayCount(); ++i) {
      const TDateContext& c = table.Day(i);
      ASSERT_EQ(Listed(listed.Lead(i)), codes({k.FindDayMonth(c)})) << year << " day " << i;
      ASSERT_EQ(Listed(listed.Keys(i)), codes({k.FindOrthodox(c), k.FindCatholic(c), k.FindJulian(c),
                                               k.FindWeekdayDay(c), k.FindYearDay(c)}))
          << year << " day " << i;
      ASSERT_EQ(Listed(listedNotes.Lead(i)), codes({notes.Keys().FindNote(c)})) << year << " day " << i;
      ASSERT_TRUE(listedNotes.Keys(i).empty());
      found += listed.Lead(i).size() + listed.Keys(i).size() + listedNotes.Lead(i).size();
    }
  }
  EXPECT_GT(found, 1000u);
}

} // namespace
} // namespace orv
