#include "engine/selectionstats.h"

#include "engine/enginesettings.h"
#include "engine/eventscontainer.h"
#include "support/scriptevaluator.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

const char16_t kDefault[] = u"%C days are selected from %B to %E: [[Weekdays - %X][, ][Weekends - %Z][, ]"
                            u"[Public holidays - %P][, ][Notes - %N].]";

TDateTime Day(int y, int m, int d)
{
  return EncodeDate(y, m, d);
}

TEventRecord Event(int kind, const char* text = "x")
{
  TEventRecord e;
  e.text = QString::fromUtf8(text);
  e.dayType = DayTypeFlagOfKind(kind);
  e.mode = emList | emCalendar;
  return e;
}

// March 2025: the 1st is a Saturday, so 6-7 and 10 are working days, 8-9 days off.
class SelectionStats : public testing::Test {
protected:
  void Start(test::TScriptDays days, TContainerSettings container = {})
  {
    container.displayedYear = 2025;
    m_events =
        std::make_unique<TEventsContainer>(std::make_unique<test::TScriptEvaluator>(std::move(days)),
                                           container, nullptr, nullptr, [] { return Day(2025, 3, 1); });
    ASSERT_NE(m_events->Compute(2025, 3, TComputeMode::RecomputeAll), -1);
    m_engine.texts.dateCommon = QStringLiteral("%Y-%M-%D");
  }
  QString Text(QStringView tmpl, TDateTime a, TDateTime b)
  {
    return SelectionStatusText(tmpl, a, b, m_cache, *m_events, m_engine);
  }

  std::unique_ptr<TEventsContainer> m_events;
  TEngineSettings m_engine;
  TEventsCountCache m_cache;
};

TEST_F(SelectionStats, DefaultTemplateOverFiveDaysWithANote)
{
  Start({{Day(2025, 3, 8), {Event(ekNote)}}});
  const QString expected =
      "5 days are selected from 2025-03-06 to 2025-03-10: Weekdays - 3, Weekends - 2, Notes - 1.";
  EXPECT_EQ(Text(kDefault, Day(2025, 3, 6), Day(2025, 3, 10)), expected);
  // Reversed ends are counted and shown as if given in order.
  EXPECT_EQ(Text(kDefault, Day(2025, 3, 10), Day(2025, 3, 6)), expected);
}

TEST_F(SelectionStats, OneDay)
{
  Start({});
  EXPECT_EQ(Text(u"%C %F %f %B %E %X %Z", Day(2025, 3, 12), Day(2025, 3, 12)),
            "1 0 0 2025-03-12 2025-03-12 1 0");
}

TEST_F(SelectionStats, Days360OfTheRange)
{
  Start({});
  struct TCase {
    TDateTime a, b;
    const char* expected; // "European US"
  };
  // Worked out by hand from the 30/360 rules of the two methods (2025 is a common year).
  const TCase cases[] = {
      {Day(2025, 1, 31), Day(2025, 3, 1), "31 31"},  // d1 = 30 in both; 60 + 1 - 30
      {Day(2025, 2, 28), Day(2025, 3, 31), "32 30"}, // EU 30 + 30 - 28; US d1 = 30 (last of February)
      {Day(2025, 3, 15), Day(2025, 3, 31), "15 16"}, // US: d2 = 31 with d1 < 30 becomes 1 April
      {Day(2025, 3, 31), Day(2025, 3, 15), "15 16"}, // reversed: the same range
      {Day(2025, 12, 31), Day(2026, 1, 1), "1 1"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Text(u"%F %f", c.a, c.b), c.expected) << DayNumber(c.a) << ".." << DayNumber(c.b);
}

TEST_F(SelectionStats, EventsAndDaysPerKind)
{
  Start({{Day(2025, 3, 6), {Event(ekPublicHoliday, "a"), Event(ekPublicHoliday, "b"), Event(ekNote)}},
         {Day(2025, 3, 7), {Event(ekPublicHoliday, "c")}},
         {Day(2025, 3, 8), {Event(ekPersonalEvent), Event(ekExtended), Event(ekReligiousHoliday)}}});
  // Two holidays on the 6th are two events on one day.
  EXPECT_EQ(Text(u"%P %p|%N %n|%S %s|%A %a|%R %r|%O %o", Day(2025, 3, 6), Day(2025, 3, 8)),
            "3 2|1 1|1 1|1 1|1 1|0 0");
}

TEST_F(SelectionStats, OnlyWhatTheCalendarMarksCounts)
{
  TContainerSettings container;
  container.format[ekOtherDate] = false;
  container.marker[ekOtherDate] = false;
  Start({{Day(2025, 3, 6), {Event(ekOtherDate), Event(ekPublicHoliday)}}}, container);
  EXPECT_EQ(Text(u"%O %o %P", Day(2025, 3, 6), Day(2025, 3, 6)), "0 0 1");
}

TEST_F(SelectionStats, WeekendMovesGiveTheDayTypeAndTheirRecordsCountNothing)
{
  TEventRecord moved = Event(ekPublicHoliday);
  moved.dayType = kWorkingDay; // the record of a moved day (kind 8)
  Start({{Day(2025, 3, 8), {moved}}});
  // Saturday the 8th becomes a working day, Monday the 10th a day off.
  m_engine.weekendMoves = {{.from = Day(2025, 3, 8), .to = Day(2025, 3, 10)}};
  EXPECT_EQ(Text(u"%X %Z|%P %p|%C", Day(2025, 3, 8), Day(2025, 3, 10)), "1 2|0 0|3");
}

TEST_F(SelectionStats, DatesOutsideTheComputedRangesCountOnlyTheirDayTypesUntilComputed)
{
  Start({{Day(2026, 1, 1), {Event(ekPublicHoliday)}}}); // scripted, but 2026 is not computed yet
  // Wednesday 31 December 2025, Thursday 1 January 2026, then Friday and a weekend.
  EXPECT_EQ(Text(u"%X %Z %P", Day(2025, 12, 31), Day(2026, 1, 4)), "3 2 0");
  // Once 2026 is computed, the same selection counts its holiday: what was
  // counted before 2026 was there is not kept.
  ASSERT_NE(m_events->Compute(2026, 1, TComputeMode::Add), -1);
  EXPECT_EQ(Text(u"%X %Z %P", Day(2025, 12, 31), Day(2026, 1, 4)), "3 2 1");
  EXPECT_EQ(m_cache.Size(), 5u);
}

TEST(EventsCountCache, BuildsEachDateOnceUntilCleared)
{
  TEventsCountCache cache;
  int builds = 0;
  const auto build = [&builds](TDateTime) {
    ++builds;
    TDateCount c;
    c.count.events[ekNote] = 1;
    return c;
  };
  const TDateTime d = Day(2025, 3, 1);
  EXPECT_EQ(cache.Sum(d, d + 4, build).events[ekNote], 5);
  EXPECT_EQ(builds, 5);
  // Dragging the selection on: only the days newly covered are built.
  EXPECT_EQ(cache.Sum(d + 6, d + 2, build).events[ekNote], 5);
  EXPECT_EQ(builds, 7);
  cache.Clear();
  EXPECT_EQ(cache.Size(), 0u);
  EXPECT_EQ(cache.Sum(d, d, build).events[ekNote], 1);
  EXPECT_EQ(builds, 8);
}

} // namespace
} // namespace orv
