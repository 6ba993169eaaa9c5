#include "engine/slotindex.h"

#include "engine/internedtexts.h"
#include "engine/occurrencemerge.h"
#include "engine/setfile.h"
#include "platform/casefold.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {

namespace {

/// The entry of a record's key; records come from the same section, so it is there.
int EntryOf(const TSlotIndex& index, const TGenericEventInfo& rule)
{
  return index.FindKey(rule.key);
}

/// 0-based day of year of (month, day) with the day clamped into the month.
int ClampedYearDay(bool leap, int month, int day)
{
  const int year = leap ? 2008 : 2007;
  const int dim = DaysInMonth(year, month);
  return DayNumber(EncodeDate(year, month, std::min(day, dim))) - DayNumber(EncodeDate(year, 1, 1));
}

/// The date a movable condition moves `base` to, by the same arithmetic as
/// MovableTest; the base itself when the condition leaves it.
TDateTime MovedDate(TDateTime base, int first, int last, int target, int direction)
{
  const int b = IsoWeekday(base);
  const bool inCondition = first <= last ? (first <= b && b <= last) : (b >= first || b <= last);
  if (!inCondition || (direction != 0 && direction != 1))
    return base;
  return direction == 1 ? base + (target - b + 7) % 7 : base - (b - target + 7) % 7;
}

/// Stands for a candidate date on which the rule does not occur: no day of the
/// calendar has it, so the cheap test never passes on it.
constexpr TDateTime kNoCandidate = -1.0e9;

/// Keeps of a movable rule's candidate dates (its base and moved dates) those on
/// which it occurs, as `occurs` tells. A rule falls on one of them at most, and
/// otherwise every year would evaluate the other day for nothing.
template <class Occurs> void KeepOccurring(TMovableRef& ref, const Occurs& occurs)
{
  // A date that is not moved repeats an earlier one: asked once.
  TDateTime* const dates = ref.candidates;
  bool keep[3];
  for (int k = 0; k < 3; ++k) {
    int same = 0;
    while (same < k && dates[same] != dates[k])
      ++same;
    keep[k] = same < k ? keep[same] : occurs(dates[k]);
  }
  for (int k = 0; k < 3; ++k)
    if (!keep[k])
      dates[k] = kNoCandidate;
}

TPeriodicalRef PeriodicalRef(const TPeriodicalDateInfo& r)
{
  using F = TPeriodicalRef::TFilter;
  TPeriodicalRef ref;
  // Rules that can never occur get an empty span.
  const auto never = [&ref] {
    ref.filter = F::Span;
    ref.first = 1;
    ref.last = 0;
    return ref;
  };
  if (r.startDay < 1)
    return never();
  switch (r.repeat) {
  case 0: {
    const auto start = TryEncodeDate(r.startYear, r.startMonth, r.startDay);
    if (!start)
      return never();
    int length = r.duration;
    if (r.durationKind == 1) {
      const auto end = TryEncodeDate(r.endYear, r.endMonth, r.endDay);
      if (!end || *end < *start)
        return never();
      length = DaysBetween(*end, *start) + 1;
    } else if (r.durationKind == 2) {
      length = DaysInMonth(r.startYear, r.startMonth) - r.startDay + 1;
    }
    ref.filter = F::Span;
    ref.first = *start;
    ref.last = *start + length - 1;
    return ref;
  }
  case 1: {
    if (r.startMonth < 1 || r.startMonth > 12 || (r.durationKind == 1 && (r.endMonth < 1 || r.endMonth > 12)))
      return never();
    // A period of a year before the last one ends before the date's year begins
    // when it is at most a year long (an end date is at most a year after the start,
    // a month's end is in the start month); longer ones are left to the full test.
    if (r.durationKind == 1)
      ref.reach = 367;
    else if (r.durationKind == 2)
      ref.reach = 31;
    else if (r.duration <= 0)
      return never();
    else if (r.duration <= 365)
      ref.reach = r.duration;
    else
      return ref;
    ref.filter = F::Yearly;
    ref.startCommon = ClampedYearDay(false, r.startMonth, r.startDay);
    ref.startLeap = ClampedYearDay(true, r.startMonth, r.startDay);
    return ref;
  }
  case 2: {
    // The same with months: only periods of the date's month and the one before
    // can reach it (an end date lies at most in the next month).
    if (r.durationKind == 1)
      ref.reach = 62;
    else if (r.durationKind == 2)
      ref.reach = 31;
    else if (r.duration <= 0)
      return never();
    else if (r.duration <= 28)
      ref.reach = r.duration;
    else
      return ref;
    ref.filter = F::Monthly;
    ref.day = r.startDay;
    return ref;
  }
  default:
    return never();
  }
}

} // namespace

void TSlotIndex::BuildEntries(const TIniFile& ini, QStringView section, const QStringList& keys)
{
  Clear();
  m_entries.reserve(static_cast<std::size_t>(keys.size()));
  m_byFoldedKey.reserve(keys.size());
  std::vector<QString> folded;
  folded.reserve(static_cast<std::size_t>(keys.size()));
  for (const QString& key : keys) {
    const QStringList split = SplitEventTexts(ini.ReadString(section, key));
    std::vector<std::uint64_t> mergeHashes;
    mergeHashes.reserve(static_cast<std::size_t>(split.size()));
    for (const QString& text : split)
      mergeHashes.push_back(CaseMergeHash(text));
    folded.push_back(CaseFolded(key));
    // The key list holds each folded key once; the first entry of a key wins.
    m_byFoldedKey.insert(folded.back(), static_cast<int>(m_entries.size()));
    // Every occurrence copies an entry's text and key: pooled, those copies cost
    // no reference count.
    QStringList texts;
    texts.reserve(split.size());
    for (const QString& text : split)
      texts.append(InternedText(text));
    TSetEntry entry;
    entry.key = InternedText(key);
    if (!texts.isEmpty()) {
      entry.firstText = texts.front();
      entry.firstMergeHash = mergeHashes.front();
    }
    entry.texts = std::move(texts);
    entry.mergeHashes = std::move(mergeHashes);
    m_entries.push_back(std::move(entry));
  }
  m_keys.Build(folded);
}

int TSlotIndex::FindKey(const QString& key) const
{
  return m_byFoldedKey.value(CaseFolded(key), -1);
}

int TSlotIndex::FindMovableKey(const QString& key)
{
  // An entry whose key is exactly this text is the one FindKey finds: each
  // case-folded key has one entry.
  if (const auto it = m_movableEntries.find(key.constData()); it != m_movableEntries.end()) {
    const int entry = it->second;
    if (entry >= 0 && m_entries[static_cast<std::size_t>(entry)].key == key)
      return entry;
  }
  const int entry = FindKey(key);
  m_movableEntries[key.constData()] = entry;
  return entry;
}

void TSlotIndex::BuildRules(const TSetRules& rules, int kind)
{
  m_kind = kind;
  weekdayOfMonth.clear();
  recurring.clear();
  periodical.clear();
  celebration.clear();
  for (std::size_t i = 0; i < rules.weekdayOfMonth.size(); ++i) {
    const TWDMDateInfo& r = rules.weekdayOfMonth[i];
    if (r.kind == kind)
      weekdayOfMonth.push_back({static_cast<std::uint32_t>(i), EntryOf(*this, r), r.weekday, r.month});
  }
  for (std::size_t i = 0; i < rules.recurring.size(); ++i) {
    const TRecurringDateInfo& r = rules.recurring[i];
    // A period below 1 or an unknown unit never occurs.
    if (r.kind != kind || r.period < 1 || r.unit < 0 || r.unit > 3)
      continue;
    TRecurringRef ref{static_cast<std::uint32_t>(i),
                      EntryOf(*this, r),
                      r.start,
                      r.hasEnd ? r.end : std::numeric_limits<TDateTime>::max(),
                      DecodeDate(r.start),
                      0};
    if ((r.unit == 2 || r.unit == 3) && !r.startIsWeekdayOfMonth)
      ref.requiredDay = ref.start.day;
    // The full test's own conditions, checked before calling it.
    if (r.unit == 3)
      ref.requiredMonth = ref.start.month;
    if (r.unit == 0)
      ref.dayPeriod = r.period;
    ref.kind = r.kind;
    ref.exact =
        (r.unit == 0 && r.start == std::floor(r.start)) ||
        (r.period == 1 && (r.unit == 1 || ((r.unit == 2 || r.unit == 3) && !r.startIsWeekdayOfMonth)));
    if (r.unit == 1)
      ref.weekdays = r.weekdayMask;
    // A monthly or yearly rule on a weekday of the month occurs on that weekday only.
    if ((r.unit == 2 || r.unit == 3) && r.startIsWeekdayOfMonth)
      ref.weekdays = r.startWeekday >= 1 && r.startWeekday <= 7
                         ? static_cast<std::uint8_t>(1u << (r.startWeekday - 1))
                         : std::uint8_t{0};
    recurring.push_back(ref);
  }
  for (std::size_t i = 0; i < rules.periodical.size(); ++i) {
    const TPeriodicalDateInfo& r = rules.periodical[i];
    if (r.kind != kind)
      continue;
    TPeriodicalRef ref = PeriodicalRef(r);
    ref.rule = static_cast<std::uint32_t>(i);
    ref.entry = EntryOf(*this, r);
    periodical.push_back(ref);
  }
  for (std::size_t i = 0; i < rules.celebration.size(); ++i) {
    const TCelebrationDateInfo& r = rules.celebration[i];
    if (r.kind == kind)
      celebration.push_back({static_cast<std::uint32_t>(i), EntryOf(*this, r), r.date, DecodeDate(r.date)});
  }
  BuildMovableRules(rules, kind);
}

void TSlotIndex::BuildMovableRules(const TSetRules& rules, int kind)
{
  m_candidates.Invalidate();
  movableSingle.clear();
  movableDouble.clear();
  movableRelative.clear();
  for (std::size_t i = 0; i < rules.movableSingle.size(); ++i) {
    const TMovableSingleDateInfo& r = rules.movableSingle[i];
    if (r.kind != kind)
      continue;
    const TDateTime moved = MovedDate(r.base, r.conditionFirst, r.conditionLast, r.target, r.direction);
    TMovableRef& ref = movableSingle.emplace_back(
        TMovableRef{static_cast<std::uint32_t>(i), FindMovableKey(r.key), {r.base, moved, moved}});
    KeepOccurring(ref, [&](TDateTime date) { return MatchMovableSingle(r, kind, date) != 0; });
  }
  for (std::size_t i = 0; i < rules.movableDouble.size(); ++i) {
    const TMovableDoubleDateInfo& r = rules.movableDouble[i];
    if (r.kind != kind)
      continue;
    TMovableRef& ref = movableDouble.emplace_back(
        TMovableRef{static_cast<std::uint32_t>(i),
                    FindMovableKey(r.key),
                    {r.base, MovedDate(r.base, r.conditionFirst, r.conditionLast, r.target, r.direction),
                     MovedDate(r.base, r.conditionFirst2, r.conditionLast2, r.target2, r.direction2)}});
    KeepOccurring(ref, [&](TDateTime date) { return MatchMovableDouble(r, kind, date); });
  }
  for (std::size_t i = 0; i < rules.movableRelative.size(); ++i) {
    const TMovableRelativeDateInfo& r = rules.movableRelative[i];
    if (r.kind == kind)
      movableRelative.push_back({static_cast<std::uint32_t>(i), FindMovableKey(r.key), r.baseMeetsCondition,
                                 r.base, r.targetYear, r.targetMonth, r.targetWeekday});
  }
}

bool MayCover(const TPeriodicalRef& ref, const TDateContext& c) noexcept
{
  using F = TPeriodicalRef::TFilter;
  switch (ref.filter) {
  case F::Always:
    return true;
  case F::Span:
    return c.date >= ref.first && c.date <= ref.last;
  case F::Yearly: {
    // Days from this year's start, then from last year's.
    const int sinceThis = c.dayOfYear - 1 - (c.daysInYear == 366 ? ref.startLeap : ref.startCommon);
    if (sinceThis >= 0 && sinceThis < ref.reach)
      return true;
    const int sincePrevious =
        c.dayOfYear - 1 + c.daysInPrevYear - (c.daysInPrevYear == 366 ? ref.startLeap : ref.startCommon);
    return sincePrevious < ref.reach;
  }
  case F::Monthly: {
    const int sinceThis = c.day - std::min(ref.day, c.daysInMonth);
    if (sinceThis >= 0 && sinceThis < ref.reach)
      return true;
    return c.day + c.daysInPrevMonth - std::min(ref.day, c.daysInPrevMonth) < ref.reach;
  }
  }
  return true;
}

} // namespace orv
