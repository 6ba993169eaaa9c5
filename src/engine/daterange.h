#pragma once

// One range of days kept by the events container, with the occurrences found in it.

#include "engine/calendarmath.h"
#include "engine/eventrecords.h"

#include <map>
#include <vector>

namespace orv {

struct TDateRange {
  bool needsComputing = true; // cleared only when every day of the range was evaluated
  TDateTime first = 0;
  TDateTime last = 0; // inclusive
  // Only dates with at least one occurrence have an entry.
  std::map<TDateTime, std::vector<TEventRecord>> events;

  [[nodiscard]] bool Contains(TDateTime date) const noexcept { return first <= date && date <= last; }
  [[nodiscard]] bool Contains(const TDateRange& other) const noexcept
  {
    return first <= other.first && other.last <= last;
  }
  [[nodiscard]] bool Overlaps(const TDateRange& other) const noexcept
  {
    return first <= other.last && other.first <= last;
  }
  [[nodiscard]] bool SameSpan(const TDateRange& other) const noexcept
  {
    return first == other.first && last == other.last;
  }
  [[nodiscard]] int DayCount() const noexcept { return DayNumber(last) - DayNumber(first) + 1; }
};

} // namespace orv
