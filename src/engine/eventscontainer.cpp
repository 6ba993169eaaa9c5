#include "engine/eventscontainer.h"

#include <QDate>

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace orv {

using namespace std::chrono_literals;

namespace {
constexpr auto kWorkerPoll = 50ms;
constexpr int kProgressTestEvery = 10; // days between tests of the progress delay
} // namespace

TEventsContainer::TEventsContainer(std::unique_ptr<IDayEvaluator> dates, TContainerSettings settings,
                                   TProgressCallback progress, TDoneCallback done, TTodayFunction today)
    : m_settings(settings)
    , m_progress(std::move(progress))
    , m_done(std::move(done))
    , m_today(std::move(today))
    , m_dates(std::move(dates))
{
  if (!m_today)
    m_today = SystemToday;
  m_worker = std::jthread([this](const std::stop_token& stop) { WorkerLoop(stop); });
}

TEventsContainer::~TEventsContainer()
{
  m_stopping.store(true);
  Cancel();
  m_worker.request_stop();
  if (m_worker.joinable())
    m_worker.join();
}

TDateTime TEventsContainer::SystemToday()
{
  const QDate now = QDate::currentDate();
  return EncodeDate(now.year(), now.month(), now.day());
}

bool TEventsContainer::TryAcquireBusy() noexcept
{
  bool expected = false;
  return m_busy.compare_exchange_strong(expected, true);
}

int TEventsContainer::Compute(int year, int month, TComputeMode mode, int fromYear, int fromMonth)
{
  const TDateTime today = m_today();
  if (year == 0) {
    year = m_settings.displayedYear;
    month = m_settings.displayedMonth;
    if (year == 0) {
      year = YearOf(today);
      month = MonthOf(today);
    }
  }
  TRequest request{mode, RequestedRanges(m_settings, today, year, month, fromYear, fromMonth), today};

  if (!TryAcquireBusy()) {
    // A computation runs (on the worker, or further up this thread's stack): queue the
    // request for the worker instead of touching the ranges it is writing.
    {
      std::lock_guard guard(m_lock);
      m_pending.push_back(std::move(request));
    }
    m_wake.notify_all();
    return 0;
  }
  // Requests queued before this one must not be applied after it, or an older
  // "replace" would throw away the ranges asked for now.
  std::vector<TRequest> requests;
  {
    std::lock_guard guard(m_lock);
    requests.swap(m_pending);
  }
  requests.push_back(std::move(request));
  return ApplyAndRun(std::move(requests));
}

int TEventsContainer::ApplyAndRun(std::vector<TRequest> requests)
{
  try {
    return ApplyAndRunBusy(std::move(requests));
  } catch (...) {
    ReleaseBusy(); // an evaluator failure must not leave the container busy for ever
    throw;
  }
}

int TEventsContainer::ApplyAndRunBusy(std::vector<TRequest> requests)
{
  for (TRequest& request : requests) {
    // Recomputing everything drops every current range; what they hold is reused.
    if (request.mode == TComputeMode::RecomputeAll)
      for (TDateRange& range : m_ranges)
        KeepForReuse(range);
    ApplyRequest(m_ranges, request.mode, std::move(request.ranges));
  }
  // A range left marked by a cancelled computation is redone by the next one.
  const bool anyMarked =
      std::any_of(m_ranges.begin(), m_ranges.end(), [](const TDateRange& r) { return r.needsComputing; });
  if (!anyMarked) {
    ReleaseBusy();
    return 0;
  }
  return Run(requests.back().today);
}

void TEventsContainer::CancelAndClear()
{
  m_clearRequested.store(true);
  Cancel();
  {
    std::lock_guard guard(m_lock);
    m_pending.clear(); // nothing asked for before is wanted any more
  }
  // Idle: nobody else may take the ranges while they are cleared here. Busy: the
  // computing thread clears them as it releases.
  if (TryAcquireBusy())
    ReleaseBusy();
}

void TEventsContainer::ReleaseBusy()
{
  if (m_clearRequested.exchange(false))
    m_ranges.clear();
  // Before busy is cleared: the next computation may start on another thread.
  m_spareDays.clear();
  m_busy.store(false);
}

void TEventsContainer::KeepForReuse(TDateRange& range)
{
  m_spareDays.reserve(m_spareDays.size() + range.events.size());
  while (!range.events.empty())
    m_spareDays.push_back(range.events.extract(range.events.begin()));
}

int TEventsContainer::Run(TDateTime today)
{
  m_dates->SetToday(today);
  int result = 0;
  {
    // Nothing changes the sets while busy: the evaluator may keep what it finds per
    // year. The run ends before busy is released, since the next computation may
    // begin its own run on another thread at once.
    const TEvaluationRun run(*m_dates);
    result = RunRanges();
  }
  ReleaseBusy();
  return result;
}

int TEventsContainer::RunRanges()
{
  std::size_t nextSpare = 0; // the first of m_spareDays not used yet

  m_goOn.store(true);
  const auto start = std::chrono::steady_clock::now();
  const auto progressDelay = std::chrono::milliseconds(m_progressDelay.load());

  int total = 0;
  for (const TDateRange& range : m_ranges)
    if (range.needsComputing)
      total += range.DayCount();

  int done = 0;
  bool progressStarted = false;
  std::vector<TEventRecord> scratch;
  std::size_t busiest = 0; // the most occurrences of one day so far
  for (TDateRange& range : m_ranges) {
    if (!range.needsComputing)
      continue;
    // A marked range is computed whole, so what a cancelled run stored is redone, not kept stale.
    KeepForReuse(range);
    for (int day = DayNumber(range.first); day <= DayNumber(range.last); ++day) {
      if (!m_goOn.load() || m_stopping.load()) {
        if (m_progress)
          m_progress(0, true);
        return -1;
      }
      const auto date = static_cast<TDateTime>(day);
      // A list left more than a third empty (and by more than a few records) is
      // not kept for as long as the range is: its records move into a list of
      // their own size instead.
      constexpr std::size_t kFewRecords = 16;
      const auto fits = [](const std::vector<TEventRecord>& list) {
        const std::size_t unused = list.capacity() - list.size();
        return unused <= list.capacity() / 3 || unused <= kFewRecords;
      };
      if (nextSpare < m_spareDays.size()) {
        // A day of the replaced ranges, list and map node, holds this one. When
        // the same days are computed again, each list has the room it needs.
        TDayNode& spare = m_spareDays[nextSpare];
        std::vector<TEventRecord>& list = spare.mapped();
        list.clear();
        m_dates->EventsOfDate(date, list);
        if (const std::size_t count = list.size(); count > 0) {
          busiest = std::max(busiest, count);
          if (!fits(list))
            list = std::vector<TEventRecord>(std::make_move_iterator(list.begin()),
                                             std::make_move_iterator(list.end()));
          spare.key() = date;
          range.events.insert(range.events.end(), std::move(spare));
          ++nextSpare;
        }
      } else {
        scratch.clear();
        m_dates->EventsOfDate(date, scratch);
        if (!scratch.empty()) {
          // Each day's list starts with room for the busiest day so far, so that
          // it rarely grows (which moves every record) and is kept as it is.
          busiest = std::max(busiest, scratch.size());
          if (fits(scratch)) {
            range.events.insert_or_assign(range.events.end(), date, std::exchange(scratch, {}));
          } else {
            range.events.insert_or_assign(range.events.end(), date,
                                          std::vector<TEventRecord>(std::make_move_iterator(scratch.begin()),
                                                                    std::make_move_iterator(scratch.end())));
            scratch = {};
          }
          scratch.reserve(busiest);
        }
      }
      ++done;
      if (!progressStarted && done % kProgressTestEvery == 0 &&
          std::chrono::steady_clock::now() - start >= progressDelay) {
        progressStarted = true;
        if (m_progress)
          m_progress(-total, true);
      }
      if (progressStarted && m_progress)
        m_progress(done, true);
    }
    range.needsComputing = false;
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<int>(elapsed.count());
}

void TEventsContainer::WorkerLoop(const std::stop_token& stop)
{
  std::unique_lock lock(m_lock);
  while (!stop.stop_requested()) {
    // Wakes early on stop, and on a new request when none was waiting; requests that
    // wait for a running computation are polled, because its end is not signalled.
    const bool idle = m_pending.empty();
    m_wake.wait_for(lock, stop, kWorkerPoll, [this, idle] { return idle && !m_pending.empty(); });
    if (stop.stop_requested())
      break;
    if (m_pending.empty() || !TryAcquireBusy())
      continue;
    std::vector<TRequest> requests;
    requests.swap(m_pending);
    lock.unlock();
    int result = 0;
    std::string failure;
    try {
      result = ApplyAndRun(std::move(requests));
    } catch (const std::exception& e) {
      // An exception leaving this thread would end the process: the window reports it.
      failure = e.what();
      if (failure.empty())
        failure = "unknown error";
    } catch (...) {
      failure = "unknown error";
    }
    lock.lock();
    const TFailureCallback onFailure = m_failure;
    lock.unlock();
    // A computation cut short by the destructor is not reported: its receiver may be gone.
    if (!m_stopping.load()) {
      if (!failure.empty()) {
        if (onFailure)
          onFailure(failure);
      } else if (m_done) {
        m_done(result);
      }
    }
    lock.lock();
  }
}

void TEventsContainer::SetFailureHandler(TFailureCallback failure)
{
  std::lock_guard guard(m_lock);
  m_failure = std::move(failure);
}

const std::vector<TEventRecord>* TEventsContainer::EventsOf(TDateTime date) const
{
  for (const TDateRange& range : m_ranges) {
    if (!range.Contains(date))
      continue;
    if (auto it = range.events.find(date); it != range.events.end())
      return &it->second;
  }
  return nullptr;
}

void TEventsContainer::FilterForCalendar(std::vector<TEventRecord>& out,
                                         const std::vector<TEventRecord>& occurrences) const
{
  std::vector<TEventRecord> shown;
  for (const TEventRecord& event : occurrences) {
    const std::optional<int> kind = KindOfDayTypeFlag(event.dayType);
    if (!kind)
      continue;
    bool show = false;
    if (*kind == ekPlugin) {
      show = (event.mode & emCalendar) != 0;
    } else if (*kind == ekWorkingDayMove || *kind == ekDayOffMove) {
      show = m_settings.showMovesInCalendarHint;
    } else {
      const auto k = static_cast<std::size_t>(*kind);
      show = m_settings.format[k] || (m_settings.marker[k] && m_settings.elementHasMarker[k]);
    }
    if (show)
      shown.push_back(event);
  }
  // Built aside so that filtering a list into itself works.
  out = std::move(shown);
}

} // namespace orv
