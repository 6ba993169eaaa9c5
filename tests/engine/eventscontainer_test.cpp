#include "engine/eventscontainer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace orv {
namespace {

using namespace std::chrono_literals;

// Only a safety net against a hang; no test depends on how long anything takes.
constexpr auto kSafety = 20s;

const TDateTime kToday = EncodeDate(2016, 5, 1);

TEventRecord Event(const QString& text, int kind = ekPublicHoliday, std::uint8_t mode = emList | emCalendar)
{
  TEventRecord e;
  e.text = text;
  e.dayType = DayTypeFlagOfKind(kind);
  e.mode = mode;
  return e;
}

// What the fake evaluator saw and is told to do; shared so it survives the container.
struct TFakeState {
  std::mutex m;
  std::condition_variable cv;
  std::map<TDateTime, std::vector<TEventRecord>> script;
  std::vector<TDateTime> evaluated;
  std::vector<TDateTime> todays;
  std::set<TDateTime> blockOn; // the first evaluation of each of these dates waits for `released`
  bool reachedBlock = false;
  bool released = false;
  bool inEvaluation = false;
  bool destroyed = false;
  bool destroyedDuringEvaluation = false;
  std::function<void(TDateTime)> onDate; // runs on the computing thread, unlocked

  void Script(TDateTime date, std::vector<TEventRecord> events)
  {
    std::lock_guard g(m);
    script[date] = std::move(events);
  }
  std::size_t Calls()
  {
    std::lock_guard g(m);
    return evaluated.size();
  }
  bool WaitForBlock()
  {
    std::unique_lock l(m);
    return cv.wait_for(l, kSafety, [this] { return reachedBlock; });
  }
  void Release()
  {
    {
      std::lock_guard g(m);
      released = true;
    }
    cv.notify_all();
  }
};

class TFakeEvaluator final : public IDayEvaluator {
public:
  explicit TFakeEvaluator(std::shared_ptr<TFakeState> state)
      : m_state(std::move(state))
  {
  }
  ~TFakeEvaluator() override
  {
    std::lock_guard g(m_state->m);
    m_state->destroyed = true;
    m_state->destroyedDuringEvaluation = m_state->inEvaluation;
  }
  void EventsOfDate(TDateTime date, std::vector<TEventRecord>& out) override
  {
    std::function<void(TDateTime)> hook;
    {
      std::unique_lock l(m_state->m);
      m_state->inEvaluation = true;
      m_state->evaluated.push_back(date);
      if (m_state->blockOn.erase(date) != 0) {
        m_state->reachedBlock = true;
        m_state->cv.notify_all();
        m_state->cv.wait_for(l, kSafety, [this] { return m_state->released; });
        m_state->released = false;
      }
      if (auto it = m_state->script.find(date); it != m_state->script.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
      hook = m_state->onDate;
      m_state->inEvaluation = false;
    }
    if (hook)
      hook(date);
  }
  std::uint16_t DayFlags(TDateTime, std::uint8_t) override { return 0; }
  void SetToday(TDateTime today) override
  {
    std::lock_guard g(m_state->m);
    m_state->todays.push_back(today);
  }

private:
  std::shared_ptr<TFakeState> m_state;
};

// ---------------------------------------------------------------------------
// Requested ranges: pure rules, one table.

struct TRangeCase {
  const char* name;
  TContainerSettings settings;
  int year, month, fromYear, fromMonth;
  std::vector<std::pair<TDateTime, TDateTime>> expected;
};

TContainerSettings Monthly(bool listVisible)
{
  TContainerSettings s;
  s.viewMode = vmMonthly;
  s.datesList.visibleMonthly = listVisible;
  return s;
}

TContainerSettings LimitedList()
{
  TContainerSettings s;
  s.datesList.limitDatesCount = true;
  return s;
}

TContainerSettings OtherViewMode()
{
  TContainerSettings s;
  s.viewMode = 7;
  return s;
}

const TRangeCase kRangeCases[] = {
    {"YearlyViewIsTheYear", {}, 2017, 1, 0, 0, {{EncodeDate(2017, 1, 1), EncodeDate(2017, 12, 31)}}},
    {"YearlyViewFromAnEarlierYear",
     {},
     2017,
     1,
     2015,
     0,
     {{EncodeDate(2015, 1, 1), EncodeDate(2017, 12, 31)}}},
    {"MonthlyViewIsTheMonth",
     Monthly(false),
     2017,
     2,
     0,
     0,
     {{EncodeDate(2017, 2, 1), EncodeDate(2017, 2, 28)}}},
    {"MonthlyViewFromAnEarlierMonth",
     Monthly(false),
     2017,
     3,
     2016,
     11,
     {{EncodeDate(2016, 11, 1), EncodeDate(2017, 3, 31)}}},
    // The list of the current year covers the whole year and swallows the month.
    {"MonthlyListInTheCurrentYearWidensToTheYear",
     Monthly(true),
     2016,
     3,
     0,
     0,
     {{EncodeDate(2016, 1, 1), EncodeDate(2016, 12, 31)}}},
    {"MonthlyListInAnotherYearIsTheMonth",
     Monthly(true),
     2017,
     3,
     0,
     0,
     {{EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31)}}},
    {"LimitedListInAnotherYearAddsARangeAroundToday",
     LimitedList(),
     2017,
     1,
     0,
     0,
     {{EncodeDate(2017, 1, 1), EncodeDate(2017, 12, 31)},
      {EncodeDate(2016, 4, 21), EncodeDate(2016, 5, 11)}}},
    {"LimitedListInsideTheShownYearIsDropped",
     LimitedList(),
     2016,
     1,
     0,
     0,
     {{EncodeDate(2016, 1, 1), EncodeDate(2016, 12, 31)}}},
    {"OtherViewModeRequestsNothing", OtherViewMode(), 2017, 1, 0, 0, {}},
    {"YearOutsideTheCalendarRequestsNothing", {}, 10000, 1, 0, 0, {}},
    {"FromYearAfterTheYearRequestsNoViewRange",
     {},
     2017,
     1,
     2018,
     0,
     {{EncodeDate(2017, 1, 1), EncodeDate(2017, 12, 31)}}},
};

class RequestedRangesTest : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(RequestedRangesTest, Ranges)
{
  const TRangeCase& c = GetParam();
  const auto ranges = RequestedRanges(c.settings, kToday, c.year, c.month, c.fromYear, c.fromMonth);
  std::vector<std::pair<TDateTime, TDateTime>> spans;
  for (const TDateRange& r : ranges) {
    spans.emplace_back(r.first, r.last);
    EXPECT_TRUE(r.needsComputing);
  }
  EXPECT_EQ(spans, c.expected);
}

INSTANTIATE_TEST_SUITE_P(EventsContainer, RequestedRangesTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(EventsContainerRanges, OverlappingRequestWidensAndMarksTheListedRange)
{
  std::vector<TDateRange> list;
  AddRequestedRange(list, 10, 20);
  list[0].needsComputing = false;
  AddRequestedRange(list, 15, 30);
  AddRequestedRange(list, 12, 18); // inside: dropped
  AddRequestedRange(list, 40, 50);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].first, 10);
  EXPECT_EQ(list[0].last, 30);
  EXPECT_TRUE(list[0].needsComputing);
  EXPECT_EQ(list[1].first, 40);
}

// ---------------------------------------------------------------------------
// The container with a scripted evaluator.

class EventsContainerTest : public ::testing::Test {
protected:
  void Make(TContainerSettings settings = {})
  {
    container = std::make_unique<TEventsContainer>(
        std::make_unique<TFakeEvaluator>(state), settings,
        [this](int value, bool disable) {
          std::lock_guard g(m);
          progress.emplace_back(value, disable);
        },
        [this](int result) {
          {
            std::lock_guard g(m);
            doneResults.push_back(result);
          }
          cv.notify_all();
        },
        [] { return kToday; });
  }
  bool WaitForDone(std::size_t count)
  {
    std::unique_lock l(m);
    return cv.wait_for(l, kSafety, [&] { return doneResults.size() >= count; });
  }
  std::vector<std::pair<TDateTime, TDateTime>> Spans() const
  {
    std::vector<std::pair<TDateTime, TDateTime>> spans;
    for (const TDateRange& r : container->Ranges())
      spans.emplace_back(r.first, r.last);
    return spans;
  }
  static std::pair<TDateTime, TDateTime> Year(int y) { return {EncodeDate(y, 1, 1), EncodeDate(y, 12, 31)}; }

  std::shared_ptr<TFakeState> state = std::make_shared<TFakeState>();
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::pair<int, bool>> progress;
  std::vector<int> doneResults;
  // Last, so that its worker stops before the callbacks' targets above are gone.
  std::unique_ptr<TEventsContainer> container;
};

TEST_F(EventsContainerTest, AddModeComputesEachDayOnceAndNothingTheSecondTime)
{
  Make();
  EXPECT_GE(container->Compute(2017, 1, TComputeMode::Add), 0);
  EXPECT_EQ(state->Calls(), 365u);
  EXPECT_EQ(state->todays, std::vector<TDateTime>{kToday});
  EXPECT_EQ(container->Compute(2017, 1, TComputeMode::Add), 0);
  EXPECT_EQ(state->Calls(), 365u);

  EXPECT_GE(container->Compute(2018, 1, TComputeMode::Add), 0);
  EXPECT_EQ(state->Calls(), 730u) << "only the new year is evaluated";
  EXPECT_EQ(Spans(), (std::vector{Year(2017), Year(2018)}));
}

TEST_F(EventsContainerTest, RecomputeAllDropsKeptRangesAndReevaluates)
{
  const TDateTime date = EncodeDate(2017, 1, 7);
  state->Script(date, {Event("old")});
  Make();
  container->Compute(2017, 1, TComputeMode::Add);
  container->Compute(2018, 1, TComputeMode::Add);
  state->Script(date, {Event("new")});

  EXPECT_GE(container->Compute(2017, 1, TComputeMode::RecomputeAll), 0);
  EXPECT_EQ(Spans(), std::vector{Year(2017)});
  EXPECT_EQ(state->Calls(), 365u * 3);
  ASSERT_NE(container->EventsOf(date), nullptr);
  EXPECT_EQ(container->EventsOf(date)->at(0).text, "new");
}

// Recomputing stores the new days in the lists and map entries of the replaced
// ones; nothing of the old days may show through, whatever the counts become.
TEST_F(EventsContainerTest, RecomputeAllStoresExactlyTheNewOccurrences)
{
  const auto texts = [](const std::vector<TEventRecord>& list) {
    std::vector<QString> out;
    for (const TEventRecord& e : list)
      out.push_back(e.text);
    return out;
  };
  const auto stored = [&] {
    std::map<TDateTime, std::vector<QString>> days;
    for (const TDateRange& range : container->Ranges())
      for (const auto& [date, list] : range.events)
        days[date] = texts(list);
    return days;
  };
  const auto many = [](const char* prefix, int count) {
    std::vector<TEventRecord> list;
    for (int i = 0; i < count; ++i)
      list.push_back(Event(QStringLiteral("%1 %2").arg(QLatin1String(prefix)).arg(i)));
    return list;
  };
  const TDateTime a = EncodeDate(2017, 1, 7), b = EncodeDate(2017, 3, 1), c = EncodeDate(2017, 8, 15),
                  d = EncodeDate(2017, 12, 31);
  state->Script(a, many("a", 40)); // a list with room for many, given to a day of one next
  state->Script(b, many("b", 3));
  state->Script(c, many("c", 1));
  Make();
  container->Compute(2017, 1, TComputeMode::RecomputeAll);
  ASSERT_EQ(stored().size(), 3u);

  // Fewer, more and other days than before.
  state->script.clear();
  state->Script(a, many("A", 1));
  state->Script(c, many("C", 25));
  state->Script(d, many("D", 2));
  EXPECT_GE(container->Compute(2017, 1, TComputeMode::RecomputeAll), 0);
  EXPECT_EQ(stored(), (std::map<TDateTime, std::vector<QString>>{
                          {a, {"A 0"}}, {c, texts(many("C", 25))}, {d, {"D 0", "D 1"}}}));
  ASSERT_NE(container->EventsOf(c), nullptr);
  EXPECT_EQ(container->EventsOf(c)->size(), 25u);
  EXPECT_EQ(container->EventsOf(b), nullptr) << "a day that lost its occurrences has no entry";
  for (const TDateRange& range : container->Ranges())
    for (const auto& [date, list] : range.events)
      EXPECT_LE(list.capacity() - list.size(), std::max<std::size_t>(16, list.capacity() / 3))
          << "a reused list much too big for its day is not kept";

  // Another year: none of 2017 stays.
  state->Script(EncodeDate(2018, 2, 2), many("E", 2));
  EXPECT_GE(container->Compute(2018, 1, TComputeMode::RecomputeAll), 0);
  EXPECT_EQ(stored(), (std::map<TDateTime, std::vector<QString>>{{EncodeDate(2018, 2, 2), {"E 0", "E 1"}}}));
  EXPECT_EQ(Spans(), std::vector{Year(2018)});
}

TEST_F(EventsContainerTest, ReplaceModeKeepsEqualRangesAndDropsTheOthers)
{
  Make();
  container->Compute(2017, 1, TComputeMode::Add);
  EXPECT_EQ(container->Compute(2017, 1, TComputeMode::Replace), 0) << "the same year is kept, not redone";
  EXPECT_EQ(state->Calls(), 365u);

  // From the yearly to the monthly view: the year range goes although it holds the month.
  TContainerSettings monthly = container->Settings();
  monthly.viewMode = vmMonthly;
  container->SetSettings(monthly);
  EXPECT_GE(container->Compute(2017, 3, TComputeMode::Replace), 0);
  EXPECT_EQ(Spans(), (std::vector<std::pair<TDateTime, TDateTime>>{
                         {EncodeDate(2017, 3, 1), EncodeDate(2017, 3, 31)}}));
  EXPECT_EQ(state->Calls(), 365u + 31);
  EXPECT_EQ(container->EventsOf(EncodeDate(2017, 6, 1)), nullptr);
}

TEST_F(EventsContainerTest, YearZeroTakesTheDisplayedPeriod)
{
  TContainerSettings s;
  s.viewMode = vmMonthly;
  s.displayedYear = 2019;
  s.displayedMonth = 2;
  Make(s);
  container->Compute(0, 0, TComputeMode::Add);
  EXPECT_EQ(Spans(), (std::vector<std::pair<TDateTime, TDateTime>>{
                         {EncodeDate(2019, 2, 1), EncodeDate(2019, 2, 28)}}));
}

TEST_F(EventsContainerTest, EventsOfReturnsStoredOccurrencesOnlyForDatesThatHaveThem)
{
  const TDateTime holiday = EncodeDate(2017, 5, 9);
  state->Script(holiday, {Event("Victory Day"), Event("Note", ekNote)});
  TContainerSettings s;
  s.datesList.limitDatesCount = true; // a second range around today, outside 2017
  Make(s);
  state->Script(kToday, {Event("Today", ekCurrentDate)});
  container->Compute(2017, 1, TComputeMode::Add);

  const auto* events = container->EventsOf(holiday);
  ASSERT_NE(events, nullptr);
  ASSERT_EQ(events->size(), 2u);
  EXPECT_EQ((*events)[0].text, "Victory Day");
  EXPECT_EQ((*events)[1].text, "Note");
  EXPECT_EQ(container->EventsOf(holiday + 1), nullptr) << "a day without occurrences has no entry";
  ASSERT_NE(container->EventsOf(kToday), nullptr) << "found in the second range";
  EXPECT_EQ(container->EventsOf(EncodeDate(2016, 1, 1)), nullptr) << "outside every range";
  EXPECT_EQ(container->Ranges()[0].events.size(), 1u);
}

struct TFilterCase {
  const char* name;
  TEventRecord event;
  bool format, marker, elementHasMarker, movesInHint;
  bool shown;
};

const TFilterCase kFilterCases[] = {
    {"FormattedKind", Event("a", ekPersonalEvent), true, false, false, false, true},
    {"MarkedKindWithAMarker", Event("a", ekPersonalEvent), false, true, true, false, true},
    {"MarkedKindWithoutAMarker", Event("a", ekPersonalEvent), false, true, false, false, false},
    {"KindOff", Event("a", ekPersonalEvent), false, false, true, false, false},
    {"PluginForTheCalendar", Event("p", ekPlugin, emCalendar), false, false, false, false, true},
    {"PluginForTheListOnly", Event("p", ekPlugin, emList), true, true, true, true, false},
    {"WorkingDayMoveWithHint", Event("w", ekWorkingDayMove), false, false, false, true, true},
    {"DayOffMoveWithoutHint", Event("w", ekDayOffMove), true, true, true, false, false},
};

class FilterForCalendarTest : public ::testing::TestWithParam<TFilterCase> {};

TEST_P(FilterForCalendarTest, Shown)
{
  const TFilterCase& c = GetParam();
  TContainerSettings s;
  const auto kind = static_cast<std::size_t>(KindOfDayTypeFlag(c.event.dayType).value_or(0));
  if (kind < kRuleKindCount) {
    s.format[kind] = c.format;
    s.marker[kind] = c.marker;
    s.elementHasMarker[kind] = c.elementHasMarker;
  }
  s.showMovesInCalendarHint = c.movesInHint;
  TEventsContainer container(std::make_unique<TFakeEvaluator>(std::make_shared<TFakeState>()), s);
  std::vector<TEventRecord> out{Event("stale")};
  container.FilterForCalendar(out, {c.event});
  ASSERT_EQ(out.size(), c.shown ? 1u : 0u);
  if (c.shown) {
    EXPECT_EQ(out[0].text, c.event.text);
  }
}

INSTANTIATE_TEST_SUITE_P(EventsContainer, FilterForCalendarTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(EventsContainerTest, FilterForCalendarKeepsOrderAndFiltersInPlace)
{
  TContainerSettings s;
  s.format[ekNote] = false;
  s.marker[ekNote] = false;
  Make(s);
  TEventRecord notAKind = Event("y");
  notAKind.dayType = 32 | 64; // not one kind's flag
  std::vector<TEventRecord> events{Event("1"), Event("x", ekNote), Event("2", ekOtherDate), notAKind};
  container->FilterForCalendar(events, events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text, "1");
  EXPECT_EQ(events[1].text, "2");
  TEventsContainer::ClearOccurrences(events);
  EXPECT_TRUE(events.empty());
}

TEST_F(EventsContainerTest, ProgressAnnouncesTheTotalThenCountsUpToIt)
{
  TContainerSettings s;
  s.datesList.limitDatesCount = true;
  Make(s);
  container->SetProgressDelay(0ms);
  ASSERT_GE(container->Compute(2017, 1, TComputeMode::Add), 0);

  const int total = 365 + 21;
  ASSERT_GE(progress.size(), 2u);
  EXPECT_EQ(progress.front().first, -total);
  EXPECT_EQ(progress[1].first, 10) << "the delay is tested every 10th day";
  for (std::size_t i = 2; i < progress.size(); ++i)
    EXPECT_EQ(progress[i].first, progress[i - 1].first + 1);
  EXPECT_EQ(progress.back().first, total);
  for (const auto& [value, disable] : progress)
    EXPECT_TRUE(disable);
}

TEST_F(EventsContainerTest, CancelStopsAtTheNextDayAndTheRangeIsRedoneLater)
{
  const TDateTime early = EncodeDate(2017, 1, 5);
  const TDateTime cancelAt = EncodeDate(2017, 3, 1);
  state->Script(early, {Event("kept")});
  state->Script(EncodeDate(2017, 7, 1), {Event("late")});
  Make();
  state->onDate = [this, cancelAt](TDateTime d) {
    if (d == cancelAt)
      container->Cancel();
  };
  EXPECT_EQ(container->Compute(2017, 1, TComputeMode::Add), -1);
  EXPECT_FALSE(container->IsBusy());
  EXPECT_EQ(state->evaluated.back(), cancelAt);
  ASSERT_EQ(container->Ranges().size(), 1u);
  EXPECT_TRUE(container->Ranges()[0].needsComputing);
  EXPECT_NE(container->EventsOf(early), nullptr) << "what was stored so far stays";
  EXPECT_EQ(container->EventsOf(EncodeDate(2017, 7, 1)), nullptr);
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), std::make_pair(0, true)) << "the progress display is closed";

  // Nothing new is requested, but the marked range is computed again, whole.
  state->onDate = nullptr;
  const std::size_t before = state->Calls();
  EXPECT_GE(container->Compute(2017, 1, TComputeMode::Add), 0);
  EXPECT_EQ(state->Calls() - before, 365u);
  EXPECT_FALSE(container->Ranges()[0].needsComputing);
  EXPECT_NE(container->EventsOf(EncodeDate(2017, 7, 1)), nullptr);
}

// Runs Compute for 2017 on another thread, held on 1 June, as a long computation would be.
class EventsContainerBusyTest : public EventsContainerTest {
protected:
  void StartBlockedComputation()
  {
    {
      std::lock_guard g(state->m);
      state->blockOn.insert(EncodeDate(2017, 6, 1));
    }
    computing = std::thread([this] { firstResult = container->Compute(2017, 1, TComputeMode::Add); });
    ASSERT_TRUE(state->WaitForBlock());
    ASSERT_TRUE(container->IsBusy());
  }
  void FinishBlockedComputation()
  {
    state->Release();
    computing.join();
  }
  void TearDown() override
  {
    if (computing.joinable())
      FinishBlockedComputation();
  }

  std::thread computing;
  int firstResult = -2;
};

TEST_F(EventsContainerBusyTest, RequestWhileBusyIsComputedByTheWorkerAndReported)
{
  const TDateTime later = EncodeDate(2018, 2, 3);
  state->Script(later, {Event("queued")});
  Make();
  StartBlockedComputation();
  EXPECT_EQ(container->Compute(2018, 1, TComputeMode::Add), 0) << "handed to the worker";
  FinishBlockedComputation();
  EXPECT_GE(firstResult, 0);

  ASSERT_TRUE(WaitForDone(1));
  EXPECT_FALSE(container->IsBusy());
  {
    std::lock_guard g(m);
    EXPECT_GE(doneResults[0], 0);
  }
  EXPECT_EQ(Spans(), (std::vector{Year(2017), Year(2018)}));
  for (const TDateRange& r : container->Ranges())
    EXPECT_FALSE(r.needsComputing);
  ASSERT_NE(container->EventsOf(later), nullptr);
  EXPECT_EQ(container->EventsOf(later)->at(0).text, "queued");
  EXPECT_EQ(state->Calls(), 365u * 2);
}

TEST_F(EventsContainerBusyTest, AWorkerFailureIsReportedAndTheRangeIsRedoneLater)
{
  const TDateTime broken = EncodeDate(2018, 2, 3);
  const TDateTime late = EncodeDate(2018, 12, 31);
  state->Script(late, {Event("late")});
  Make();
  std::string failure;
  container->SetFailureHandler([this, &failure](const std::string& what) {
    std::lock_guard g(m);
    failure = what;
    cv.notify_all();
  });
  state->onDate = [broken](TDateTime d) {
    if (d == broken)
      throw std::runtime_error("set file vanished");
  };
  StartBlockedComputation();
  EXPECT_EQ(container->Compute(2018, 1, TComputeMode::Add), 0) << "handed to the worker";
  FinishBlockedComputation();
  {
    std::unique_lock l(m);
    ASSERT_TRUE(cv.wait_for(l, kSafety, [&] { return !failure.empty(); })) << "the worker ended silently";
    EXPECT_EQ(failure, "set file vanished");
    EXPECT_TRUE(doneResults.empty()) << "a failure is not reported as done";
  }
  EXPECT_FALSE(container->IsBusy());

  // The worker lives on, and the next computation redoes the year it could not finish.
  state->onDate = nullptr;
  EXPECT_GE(container->Compute(2018, 1, TComputeMode::Add), 0);
  ASSERT_NE(container->EventsOf(late), nullptr);
  EXPECT_EQ(container->EventsOf(late)->at(0).text, "late");
  for (const TDateRange& r : container->Ranges())
    EXPECT_FALSE(r.needsComputing);
}

TEST_F(EventsContainerBusyTest, CancelAndClearDropsEverythingOnceTheComputationGivesUp)
{
  Make();
  EXPECT_GE(container->Compute(2016, 1, TComputeMode::Add), 0);
  StartBlockedComputation();
  EXPECT_EQ(container->Compute(2018, 1, TComputeMode::Add), 0) << "queued for the worker";
  container->CancelAndClear();
  EXPECT_TRUE(container->IsBusy()) << "the ranges are the computing thread's until it stops";
  FinishBlockedComputation();
  EXPECT_EQ(firstResult, -1) << "cancelled";
  EXPECT_FALSE(container->IsBusy());
  EXPECT_TRUE(container->Ranges().empty());
  EXPECT_EQ(container->EventsOf(EncodeDate(2016, 5, 1)), nullptr);
  // The queued year was dropped too: the worker computes nothing more.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(container->Ranges().empty());
  std::lock_guard g(m);
  EXPECT_TRUE(doneResults.empty());
}

TEST_F(EventsContainerTest, CancelAndClearWhenIdleClearsAtOnce)
{
  state->Script(EncodeDate(2017, 3, 1), {Event("kept")});
  Make();
  EXPECT_GE(container->Compute(2017, 1, TComputeMode::Add), 0);
  ASSERT_NE(container->EventsOf(EncodeDate(2017, 3, 1)), nullptr);
  container->CancelAndClear();
  EXPECT_FALSE(container->IsBusy());
  EXPECT_TRUE(container->Ranges().empty());
  // And the next computation works as before.
  EXPECT_GE(container->Compute(2017, 1, TComputeMode::Add), 0);
  EXPECT_NE(container->EventsOf(EncodeDate(2017, 3, 1)), nullptr);
}

TEST_F(EventsContainerBusyTest, QueuedRequestsKeepTheirModes)
{
  const TDateTime january = EncodeDate(2017, 1, 10);
  state->Script(january, {Event("before")});
  Make();
  StartBlockedComputation();
  // January is already evaluated; the set behind it changes and everything is asked again.
  state->Script(january, {Event("after")});
  EXPECT_EQ(container->Compute(2019, 1, TComputeMode::Add), 0);
  EXPECT_EQ(container->Compute(2017, 1, TComputeMode::RecomputeAll), 0);
  FinishBlockedComputation();

  ASSERT_TRUE(WaitForDone(1));
  EXPECT_EQ(Spans(), std::vector{Year(2017)}) << "the later full recompute replaces the queued year";
  ASSERT_NE(container->EventsOf(january), nullptr);
  EXPECT_EQ(container->EventsOf(january)->at(0).text, "after");
}

TEST_F(EventsContainerBusyTest, DestructionWhileTheWorkerComputesWaitsForItWithoutReporting)
{
  Make();
  state->blockOn.insert(EncodeDate(2018, 6, 1));
  StartBlockedComputation();
  container->Compute(2018, 1, TComputeMode::Add);
  {
    std::lock_guard g(state->m);
    state->reachedBlock = false;
  }
  FinishBlockedComputation();         // 2017 ends ...
  ASSERT_TRUE(state->WaitForBlock()); // ... and the worker is held inside 2018

  std::thread destroying([this] { container.reset(); });
  state->Release();
  destroying.join();

  std::lock_guard g(state->m);
  EXPECT_TRUE(state->destroyed);
  EXPECT_FALSE(state->destroyedDuringEvaluation) << "the worker is joined before the evaluator goes";
}

TEST_F(EventsContainerTest, DestructionWhileTheWorkerWaitsIsPromptAndSilent)
{
  Make();
  container->Compute(2017, 1, TComputeMode::Add);
  container.reset(); // a worker that did not stop would hang here until the test times out
  EXPECT_TRUE(state->destroyed);
  std::lock_guard g(m);
  EXPECT_TRUE(doneResults.empty()) << "nothing was queued, so the worker reported nothing";
}

} // namespace
} // namespace orv
