#pragma once

// The rules of the weekend-moving dialogs that need no window: which targets a
// weekend day may move onto, the order in which the moves are listed and which of
// them the current-year filter lets through.

#include "engine/weekend.h"

#include <span>
#include <vector>

namespace orv {

/// Why a target day is accepted or refused for a new move.
enum class TMoveTargetCheck {
  Accepted,
  WeekendDay,   // its weekday is one of the weekend days
  AlreadyMoved, // another move already makes it a day off (or moves the source)
};

/// Whether the weekend day `from` may move onto `to`: `to` must be a weekday that
/// is not a weekend day, and neither day may already belong to a move of `moves`
/// (AddWeekendMove refuses those).
[[nodiscard]] TMoveTargetCheck CheckMoveTarget(const TWeekendSet& weekend,
                                               std::span<const TMoveWeekendItem> moves, TDateTime from,
                                               TDateTime to) noexcept;

/// The moves ordered by their weekend day, ascending; moves with the same day keep
/// their order.
[[nodiscard]] TWeekendMoves SortedByFromDate(TWeekendMoves moves);

/// The indexes of `moves` the list shows: all of them, or with `currentYearOnly`
/// those whose weekend day or target day lies in `year` (a move from 29 December
/// to 2 January belongs to both years).
[[nodiscard]] std::vector<int> ListedMoves(std::span<const TMoveWeekendItem> moves, bool currentYearOnly,
                                           int year);

} // namespace orv
