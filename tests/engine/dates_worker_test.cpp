#include "engine/dates.h"
#include "engine/eventscontainer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace orv {
namespace {

constexpr TDateTime kToday = EncodeDate(2016, 3, 12);

std::unique_ptr<TDates> EvalDates()
{
  TEngineSettings settings;
  settings.displayedYear = 2016;
  settings.today = kToday;
  auto dates =
      std::make_unique<TDates>(settings, TCatalogueSource{QStringLiteral(ORVANTA_TEST_DATA "/engine/eval"),
                                                          [](TSetType, const QString&) { return true; }});
  dates->Rescan(true, false);
  return dates;
}

/// An occurrence as text, so that two engines' results compare field by field.
QString Describe(const TEventRecord& e)
{
  QStringList sources;
  for (const TDateSetInfo* set : e.sources)
    sources << set->name;
  return QStringLiteral("%1|%2|%3|%4|%5|%6")
      .arg(e.text, e.key)
      .arg(e.dayType)
      .arg(e.mode)
      .arg(sources.join(u','), e.countries.join(u','));
}

QStringList Describe(const std::vector<TEventRecord>* events)
{
  QStringList out;
  if (events)
    for (const TEventRecord& e : *events)
      out << Describe(e);
  return out;
}

// The engine keeps per-thread tables (the year's day contexts) and per-section
// lists of the year's candidates, made by whichever thread evaluates first. A
// year computed by the container's worker after one computed on the calling
// thread must come out as the engine gives it directly, and (under the thread
// sanitizer) without a race.
TEST(DatesOnTheWorker, AYearQueuedWhileBusyIsComputedByTheWorkerAsOnTheCallingThread)
{
  std::mutex m;
  std::condition_variable cv;
  bool workerDone = false;
  TEventsContainer* self = nullptr;
  bool queued = false;
  TContainerSettings settings;
  settings.displayedYear = 2016;
  settings.datesList.visible = false;
  settings.popupList.visible = false;
  const auto progress = [&](int, bool) {
    // Called on the computing thread while it is busy: this request goes to the worker.
    if (!queued) {
      queued = true;
      EXPECT_EQ(self->Compute(2017, 1, TComputeMode::Add), 0);
    }
  };
  const auto done = [&](int) {
    const std::lock_guard lock(m);
    workerDone = true;
    cv.notify_all();
  };
  TEventsContainer container(EvalDates(), settings, progress, done, [] { return kToday; });
  self = &container;
  container.SetProgressDelay(std::chrono::milliseconds(0));

  EXPECT_GE(container.Compute(2016, 1, TComputeMode::RecomputeAll), 0);
  ASSERT_TRUE(queued);
  {
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(30), [&] { return workerDone; }));
  }
  ASSERT_FALSE(container.IsBusy());

  auto reference = EvalDates();
  std::size_t occurrences = 0;
  for (TDateTime d = EncodeDate(2016, 1, 1); d <= EncodeDate(2017, 12, 31); ++d) {
    std::vector<TEventRecord> expected;
    reference->EventsOfDate(d, expected);
    const QStringList stored = Describe(container.EventsOf(d));
    ASSERT_EQ(stored, Describe(expected.empty() ? nullptr : &expected)) << "serial " << d;
    occurrences += expected.size();
  }
  EXPECT_GT(occurrences, 20u);
}

} // namespace
} // namespace orv
