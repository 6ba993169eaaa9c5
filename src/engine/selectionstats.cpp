/*
 * Counts days and event occurrences for a selected range of dates and turns the totals into the
 * status-bar text. CountOfDate builds one date's counts from its day type and the events shown on
 * it. CountDateShown feeds it from the events container and marks the result not final when no
 * computed range holds the date. TEventsCountCache::Sum adds the counts over the range and keeps
 * only the final ones, and SelectionStatusText puts the totals and the date spans into the
 * template. ComputeSelectedPeriod is the separate step that makes the container compute the
 * selected months first, so that their counts can become final.
 */
#include "engine/selectionstats.h"

#include "engine/dates.h"
#include "engine/displaytexts.h"
#include "engine/enginesettings.h"
#include "engine/eventscontainer.h"
#include "engine/statustemplate.h"
#include "engine/weekend.h"

#include <algorithm>
#include <vector>

namespace orv {

TEventsCount CountOfDate(int dayType, std::span<const TEventRecord> shown,
                         std::span<const std::uint16_t> kindFlags)
{
  TEventsCount count;
  // Each date counts once as either a working day or a day off, chosen by its day type.
  ++count.days[dayType == kWorkingDay ? kWorkingDayIndex : kDayOffIndex];
  for (const TEventRecord& event : shown) {
    // An event with no day-type bits adds to no kind.
    if (event.dayType == 0)
      continue;
    // Only bits 16 to 2048 are tested. Each set bit goes to the first kind whose flag equals that
    // bit exactly. Example: a dayType of 48 adds one event to the kind flagged 16 and one to the
    // kind flagged 32.
    for (std::uint16_t bit = 16; bit != 0 && bit <= 2048; bit = static_cast<std::uint16_t>(bit << 1)) {
      if ((event.dayType & bit) == 0)
        continue;
      for (std::size_t kind = 0; kind < kindFlags.size() && kind < kRuleKindCount; ++kind) {
        if (kindFlags[kind] != bit)
          continue;
        ++count.events[kind];
        // Assigned rather than incremented, so five events of one kind on a date still count one
        // day.
        count.days[kind] = 1; // a day counts once per kind
        break;
      }
    }
  }
  return count;
}

TEventsCount TEventsCountCache::Sum(TDateTime first, TDateTime last, const TBuild& build)
{
  // Swapping lets the caller pass the ends in either order.
  if (last < first)
    std::swap(first, last);
  TEventsCount total;
  for (TDateTime date = first; date <= last; ++date) {
    if (const auto it = m_counts.find(date); it != m_counts.end()) {
      total += it->second;
      continue;
    }
    const TDateCount built = build(date);
    // A non-final count is added to the total but not kept, so the date is built again on the next
    // sum.
    if (built.final)
      m_counts.emplace(date, built.count);
    total += built.count;
  }
  return total;
}

TDateCount CountDateShown(const TEventsContainer& events, const TEngineSettings& engine, TDateTime date)
{
  const std::vector<TDateRange>& ranges = events.Ranges();
  // Only a range that needs no computing and contains the date makes the date's events countable.
  const bool computed = std::any_of(ranges.begin(), ranges.end(), [date](const TDateRange& range) {
    return !range.needsComputing && range.Contains(date);
  });
  std::vector<TEventRecord> shown;
  if (const std::vector<TEventRecord>* all = computed ? events.EventsOf(date) : nullptr)
    events.FilterForCalendar(shown, *all);
  return {CountOfDate(WeekendType(date, engine.weekend, engine.weekendMoves), shown, engine.dayTypeFlags),
          computed};
}

QString SelectionStatusText(QStringView tmpl, TDateTime a, TDateTime b, TEventsCountCache& cache,
                            const TEventsContainer& events, const TEngineSettings& engine)
{
  const TDateTime first = a < b ? a : b;
  const TDateTime last = a < b ? b : a;
  TStatusValues values;
  values.first = FormatDateText(engine.texts, TDateTemplate::Common, first);
  values.last = FormatDateText(engine.texts, TDateTemplate::Common, last);
  // Both ends are included: a selection from 1 March to 3 March gives 3.
  values.dayCount = DayNumber(last) - DayNumber(first) + 1;
  values.days360Eu = Days360(first, last, true);
  values.days360Us = Days360(first, last, false);
  values.totals =
      cache.Sum(first, last, [&](TDateTime date) { return CountDateShown(events, engine, date); });
  return ExpandStatusTemplate(tmpl, values);
}

int ComputeSelectedPeriod(TEventsContainer& events, TDates& dates, TDateTime first, TDateTime last,
                          int restoreYear)
{
  const TYmd from = DecodeDate(first);
  const TYmd to = DecodeDate(last);
  const auto rulesFor = [&dates](int year) {
    // The rules are reloaded only when the year changes, so a range within one year reloads at
    // most twice: once for that year and once to restore.
    if (dates.Settings().displayedYear == year)
      return;
    dates.Settings().displayedYear = year;
    dates.ReloadSelected();
  };
  int answer = 0;
  // One range over several years would evaluate them all with the movable rules
  // of one: each year is computed as the displayed one.
  for (int year = from.year; year <= to.year && answer != -1; ++year) {
    rulesFor(year);
    const int firstMonth = year == from.year ? from.month : 1;
    const int lastMonth = year == to.year ? to.month : 12;
    // Example: 15 November 2023 to 10 February 2024 computes months 11 to 12 of 2023, then months
    // 1 to 2 of 2024. A result of -1 ends the loop.
    answer = events.Compute(year, lastMonth, TComputeMode::Add, year, firstMonth);
  }
  // Runs after a cancelled computation as well, so the displayed year is always set back.
  rulesFor(restoreYear);
  return answer;
}

} // namespace orv
