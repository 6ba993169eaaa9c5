#include "engine/weekendlist.h"

#include <algorithm>

namespace orv {
namespace {

bool SameDay(TDateTime a, TDateTime b) noexcept
{
  return DayNumber(a) == DayNumber(b);
}

} // namespace

TMoveTargetCheck CheckMoveTarget(const TWeekendSet& weekend, std::span<const TMoveWeekendItem> moves,
                                 TDateTime from, TDateTime to) noexcept
{
  if (IsWeekendWeekday(weekend, to))
    return TMoveTargetCheck::WeekendDay;
  const bool taken = std::any_of(moves.begin(), moves.end(), [from, to](const TMoveWeekendItem& move) {
    return SameDay(move.from, from) || SameDay(move.to, to);
  });
  return taken ? TMoveTargetCheck::AlreadyMoved : TMoveTargetCheck::Accepted;
}

TWeekendMoves SortedByFromDate(TWeekendMoves moves)
{
  std::stable_sort(moves.begin(), moves.end(), [](const TMoveWeekendItem& a, const TMoveWeekendItem& b) {
    return DayNumber(a.from) < DayNumber(b.from);
  });
  return moves;
}

std::vector<int> ListedMoves(std::span<const TMoveWeekendItem> moves, bool currentYearOnly, int year)
{
  std::vector<int> listed;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const TMoveWeekendItem& move = moves[i];
    if (!currentYearOnly || YearOf(move.from) == year || YearOf(move.to) == year)
      listed.push_back(static_cast<int>(i));
  }
  return listed;
}

} // namespace orv
