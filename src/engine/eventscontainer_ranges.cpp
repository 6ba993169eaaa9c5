#include "engine/eventscontainer_ranges.h"

#include <algorithm>
#include <optional>

namespace orv {

namespace {

struct TSpan {
  TDateTime first;
  TDateTime last;
};

std::optional<TSpan> YearSpan(int fromYear, int year)
{
  if (fromYear < kMinYear || year > kMaxYear || fromYear > year)
    return std::nullopt;
  return TSpan{EncodeDate(fromYear, 1, 1), EncodeDate(year, 12, 31)};
}

std::optional<TSpan> MonthSpan(int fromYear, int fromMonth, int year, int month)
{
  if (!IsValidDate(fromYear, fromMonth, 1) || !IsValidDate(year, month, 1))
    return std::nullopt;
  const TDateTime first = EncodeDate(fromYear, fromMonth, 1);
  const TDateTime last = EncodeDate(year, month, DaysInMonth(year, month));
  if (first > last)
    return std::nullopt;
  return TSpan{first, last};
}

std::optional<TSpan> ListSpan(const TListRangeSettings& list, const TContainerSettings& settings,
                              TDateTime today, int year, int month)
{
  if (!list.VisibleIn(settings.viewMode))
    return std::nullopt;
  if (list.limitDatesCount) {
    // Near the ends of the calendar the window is cut rather than leaving it.
    const TDateTime first = std::max<TDateTime>(today - std::max(list.limitBefore, 0), kMinSerial);
    const TDateTime last = std::min<TDateTime>(today + std::max(list.limitAfter, 0), kMaxSerial);
    return TSpan{first, last};
  }
  // A list in a view of the current year shows that whole year, even in the monthly view.
  if (year == YearOf(today))
    return YearSpan(year, year);
  if (settings.viewMode == vmMonthly)
    return MonthSpan(year, month, year, month);
  return YearSpan(year, year);
}

} // namespace

void AddRequestedRange(std::vector<TDateRange>& list, TDateTime first, TDateTime last)
{
  TDateRange added;
  added.first = first;
  added.last = last;
  for (TDateRange& range : list) {
    if (range.Contains(added))
      return;
    if (range.Overlaps(added)) {
      range.first = std::min(range.first, first);
      range.last = std::max(range.last, last);
      range.needsComputing = true;
      return;
    }
  }
  list.push_back(std::move(added));
}

std::vector<TDateRange> RequestedRanges(const TContainerSettings& settings, TDateTime today, int year,
                                        int month, int fromYear, int fromMonth)
{
  std::vector<TDateRange> list;
  const auto add = [&list](std::optional<TSpan> span) {
    if (span)
      AddRequestedRange(list, span->first, span->last);
  };
  if (settings.viewMode == vmYearly)
    add(YearSpan(fromYear != 0 ? fromYear : year, year));
  else if (settings.viewMode == vmMonthly)
    add(fromYear != 0 ? MonthSpan(fromYear, fromMonth, year, month) : MonthSpan(year, month, year, month));
  add(ListSpan(settings.datesList, settings, today, year, month));
  add(ListSpan(settings.popupList, settings, today, year, month));
  return list;
}

void ApplyRequest(std::vector<TDateRange>& current, TComputeMode mode, std::vector<TDateRange> requested)
{
  if (mode == TComputeMode::RecomputeAll) {
    current = std::move(requested);
    return;
  }
  if (mode == TComputeMode::Replace) {
    std::erase_if(current, [&requested](const TDateRange& kept) {
      return std::none_of(requested.begin(), requested.end(),
                          [&kept](const TDateRange& r) { return r.SameSpan(kept); });
    });
  }
  for (TDateRange& range : requested) {
    const bool inside = std::any_of(current.begin(), current.end(),
                                    [&range](const TDateRange& kept) { return kept.Contains(range); });
    if (!inside)
      current.push_back(std::move(range));
  }
}

} // namespace orv
