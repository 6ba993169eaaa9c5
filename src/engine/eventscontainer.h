#pragma once

// TEventsContainer keeps the occurrences of every day of the shown periods (the
// calendar's year or month, the dates list's and the popup's periods), so that views
// only read stored results. Ranges asked for while a computation runs are queued and
// computed by a worker thread, which reports through the done callback.

#include "engine/containersettings.h"
#include "engine/daterange.h"
#include "engine/dayevaluator.h"
#include "engine/eventscontainer_ranges.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv {

class TEventsContainer {
public:
  /// (value, disable the user interface): -total on the first call, days done on the
  /// following ones, 0 when cancelled. Called on the computing thread.
  using TProgressCallback = std::function<void(int value, bool disableUi)>;
  /// Elapsed milliseconds (or -1 when cancelled) of a worker computation. Called on the
  /// worker thread; the receiver hands the repaint to the user-interface thread.
  using TDoneCallback = std::function<void(int elapsedMs)>;
  /// What failed in a worker computation (an exception's message). Called on the
  /// worker thread instead of the done callback; the ranges it was computing stay
  /// marked, so the next computation redoes them.
  using TFailureCallback = std::function<void(const std::string& what)>;
  /// Today's local date. Called on the thread that calls `Compute` only.
  using TTodayFunction = std::function<TDateTime()>;

  /// Takes ownership of the evaluator (the date-set catalogue), which therefore outlives
  /// the worker thread. Starts the worker.
  TEventsContainer(std::unique_ptr<IDayEvaluator> dates, TContainerSettings settings,
                   TProgressCallback progress = {}, TDoneCallback done = {},
                   TTodayFunction today = SystemToday);
  /// Stops the worker (cancelling its computation, without a done call) before the
  /// ranges and the evaluator go.
  ~TEventsContainer();
  TEventsContainer(const TEventsContainer&) = delete;
  TEventsContainer& operator=(const TEventsContainer&) = delete;
  TEventsContainer(TEventsContainer&&) = delete; // the worker holds `this`
  TEventsContainer& operator=(TEventsContainer&&) = delete;

  /// Requests the ranges of the shown period (year 0: the displayed one) and computes
  /// what is new. Returns the elapsed milliseconds, -1 when cancelled, 0 when nothing
  /// was computed here (nothing new, or queued for the worker because a computation runs).
  int Compute(int year, int month, TComputeMode mode, int fromYear = 0, int fromMonth = 0);

  /// The occurrences of `date` in the first kept range holding it, or null. Not while busy.
  [[nodiscard]] const std::vector<TEventRecord>* EventsOf(TDateTime date) const;
  /// The kept ranges, in order. Not while busy.
  [[nodiscard]] const std::vector<TDateRange>& Ranges() const noexcept { return m_ranges; }

  /// Without a handler a worker failure is dropped quietly: the process goes on.
  void SetFailureHandler(TFailureCallback failure);

  [[nodiscard]] bool IsBusy() const noexcept { return m_busy.load(); }
  /// Stops the running computation at its next day; its ranges stay marked for redoing.
  void Cancel() noexcept { m_goOn.store(false); }
  /// Cancels and drops every kept range once nothing computes: at once when idle,
  /// otherwise when the running computation gives up (on its own thread, which is
  /// the only one that may touch the ranges then).
  void CancelAndClear();

  [[nodiscard]] IDayEvaluator& Dates() noexcept { return *m_dates; }

  /// Replaces `out` by the occurrences of `occurrences` that the calendar shows, in order.
  void FilterForCalendar(std::vector<TEventRecord>& out, const std::vector<TEventRecord>& occurrences) const;
  /// Empties an occurrence list; plug-in looks are released with their occurrences.
  static void ClearOccurrences(std::vector<TEventRecord>& occurrences) noexcept { occurrences.clear(); }

  /// User-interface thread only, like `Compute`; takes effect with the next request.
  void SetSettings(const TContainerSettings& settings) { m_settings = settings; }
  [[nodiscard]] const TContainerSettings& Settings() const noexcept { return m_settings; }

  /// How long a computation runs before the progress display is asked for.
  void SetProgressDelay(std::chrono::milliseconds delay) noexcept { m_progressDelay.store(delay.count()); }

  [[nodiscard]] static TDateTime SystemToday();

private:
  struct TRequest {
    TComputeMode mode;
    std::vector<TDateRange> ranges;
    TDateTime today;
  };

  bool TryAcquireBusy() noexcept;
  // Both expect m_busy held by the caller and release it.
  int ApplyAndRun(std::vector<TRequest> requests);
  int ApplyAndRunBusy(std::vector<TRequest> requests);
  /// Computes the marked ranges inside one evaluation run and releases busy.
  int Run(TDateTime today);
  /// Run's work: elapsed milliseconds, or -1 when cancelled.
  int RunRanges();
  /// Empties `range`, keeping its days' map nodes and lists for the computation
  /// about to run.
  void KeepForReuse(TDateRange& range);
  /// Frees the days kept for reuse that were not used, then clears m_busy.
  void ReleaseBusy();
  void WorkerLoop(const std::stop_token& stop);

  std::atomic<bool> m_busy{false};
  std::atomic<bool> m_goOn{false};
  std::atomic<bool> m_stopping{false};
  std::atomic<long long> m_progressDelay{200};
  TContainerSettings m_settings;
  std::vector<TDateRange> m_ranges; // written only by the holder of m_busy
  std::vector<TRequest> m_pending;  // guarded by m_lock
  // The days of the ranges a computation replaces, with their lists, in date
  // order: the computation stores its days in them instead of freeing every one
  // and allocating it again. Written only by the holder of m_busy; empty between
  // computations.
  using TDayNode = decltype(TDateRange::events)::node_type;
  std::vector<TDayNode> m_spareDays;
  std::mutex m_lock;
  std::condition_variable_any m_wake;
  TProgressCallback m_progress;
  TDoneCallback m_done;
  TFailureCallback m_failure; // guarded by m_lock
  std::atomic<bool> m_clearRequested{false};
  TTodayFunction m_today;
  std::unique_ptr<IDayEvaluator> m_dates;
  std::jthread m_worker; // last: starts after, and is stopped before, everything above
};

} // namespace orv
