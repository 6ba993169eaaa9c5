#pragma once

// The per-date evaluation as the events container sees it. The date-set catalogue
// implements it; tests substitute a scripted fake. Keeping the container behind this
// seam lets it be tested (and its worker thread checked) without any set files.

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"

#include <cstdint>
#include <vector>

namespace orv {

/// Threading contract: the container calls `SetToday` and `EventsOfDate` only from the
/// thread that runs a computation (the user-interface thread or the container's worker),
/// never two computations at once. While `TEventsContainer::IsBusy` is true nobody else
/// may change the evaluator's state (rescan, selection, reload); `DayFlags` is for the
/// views on the user-interface thread.
class IDayEvaluator {
public:
  virtual ~IDayEvaluator() = default;

  /// Appends every occurrence of `date` to `out` in display order; never clears `out`.
  virtual void EventsOfDate(TDateTime date, std::vector<TEventRecord>& out) = 0;

  /// The union of the day-type flags of `date` for a calendar cell; `mode` is the
  /// caller's TEventModeBits (emCalendar for the calendar).
  [[nodiscard]] virtual std::uint16_t DayFlags(TDateTime date, std::uint8_t mode) = 0;

  /// Sets the current date used by evaluation ("Today", list-only periodical days).
  /// Called at the start of every computation.
  virtual void SetToday(TDateTime today) = 0;

  /// Bracket a run of EventsOfDate calls during which nothing changes the sets,
  /// their selection or the settings (a computation of the events container, a
  /// year of a listing): between them the evaluator may keep what it found out
  /// about a year, such as the days on which no section lists anything. Runs do
  /// not nest; TEvaluationRun pairs the calls.
  virtual void BeginRun() {}
  virtual void EndRun() {}

protected:
  IDayEvaluator() = default;
  IDayEvaluator(const IDayEvaluator&) = default;
  IDayEvaluator& operator=(const IDayEvaluator&) = default;
  IDayEvaluator(IDayEvaluator&&) = default;
  IDayEvaluator& operator=(IDayEvaluator&&) = default;
};

/// A run of evaluations (see IDayEvaluator::BeginRun) for the life of the object.
class TEvaluationRun {
public:
  explicit TEvaluationRun(IDayEvaluator& evaluator)
      : m_evaluator(evaluator)
  {
    m_evaluator.BeginRun();
  }
  ~TEvaluationRun() { m_evaluator.EndRun(); }
  TEvaluationRun(const TEvaluationRun&) = delete;
  TEvaluationRun& operator=(const TEvaluationRun&) = delete;

private:
  IDayEvaluator& m_evaluator;
};

} // namespace orv
