#pragma once

// Which ranges of days the events container must keep for a view, and how a request
// changes the kept ranges. Pure functions on values, so every rule is testable without
// threads.

#include "engine/containersettings.h"
#include "engine/daterange.h"

#include <vector>

namespace orv {

enum class TComputeMode : int {
  RecomputeAll = 0, // drop every kept range and compute the requested ones
  Replace = 1,      // keep only the kept ranges equal to a requested one, add the others
  Add = 2,          // add the requested ranges not already inside a kept one
};

/// Adds [first, last] to a request list: dropped when inside a listed range, widening a
/// listed range it overlaps (marking it), otherwise appended marked.
void AddRequestedRange(std::vector<TDateRange>& list, TDateTime first, TDateTime last);

/// The ranges needed by the calendar (year or month), the dates list and the popup list
/// for the shown period (year, month), starting early at (fromYear, fromMonth) when
/// fromYear is not 0. Invalid or empty periods give no range.
[[nodiscard]] std::vector<TDateRange> RequestedRanges(const TContainerSettings& settings, TDateTime today,
                                                      int year, int month, int fromYear, int fromMonth);

/// Applies one request to the kept ranges by its mode; the kept ranges' occurrences
/// survive unless the mode drops the range.
void ApplyRequest(std::vector<TDateRange>& current, TComputeMode mode, std::vector<TDateRange> requested);

} // namespace orv
