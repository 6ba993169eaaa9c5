#include "engine/daycandidates.h"

#include "engine/slotindex.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orv {

namespace {

/// Collects (part, code) pairs in scan order; part = 4 * day + the part of the
/// day. Each enumeration below visits a superset of the days on which a
/// reference's cheap test can pass, and the test itself decides.
class TCollector {
public:
  TCollector(const TYearContexts& year, std::vector<std::pair<std::uint32_t, TDayCandidates::TCode>>& found)
      : m_year(year)
      , m_found(found)
      , m_days(year.DayCount())
  {
    int start = 0;
    for (int month = 1; month <= 12; ++month) {
      m_monthStart[month] = start;
      start += DaysInMonth(year.Year(), month);
    }
    m_monthStart[13] = start;
  }

  [[nodiscard]] int Days() const noexcept { return m_days; }
  [[nodiscard]] int MonthStart(int month) const noexcept { return m_monthStart[month]; }
  [[nodiscard]] int MonthLength(int month) const noexcept
  {
    return m_monthStart[month + 1] - m_monthStart[month];
  }

  /// The day index of a serial when it is a whole day of the year; -1 else.
  [[nodiscard]] int IndexOf(TDateTime date) const noexcept
  {
    const TDateTime offset = date - m_year.FirstSerial();
    if (!(offset >= 0 && offset < m_days) || offset != std::floor(offset))
      return -1;
    return static_cast<int>(offset);
  }
  /// The first day index whose date is not before `date` (Days() when none).
  [[nodiscard]] int FirstFrom(TDateTime date) const noexcept
  {
    const TDateTime offset = std::ceil(date - m_year.FirstSerial());
    return offset <= 0 ? 0 : offset >= m_days ? m_days : static_cast<int>(offset);
  }
  /// The last day index whose date is not after `date` (-1 when none).
  [[nodiscard]] int LastUpTo(TDateTime date) const noexcept
  {
    const TDateTime offset = std::floor(date - m_year.FirstSerial());
    return offset < 0 ? -1 : offset >= m_days - 1 ? m_days - 1 : static_cast<int>(offset);
  }

  template <class Test> void Add(int day, TRuleStep step, std::size_t index, const Test& mayMatch)
  {
    if (day < 0 || day >= m_days || !mayMatch(m_year.Day(day)))
      return;
    Append(day, step == TRuleStep::WeekdayOfMonth ? kWeekdayOfMonthPart : kRestPart,
           TDayCandidates::Code(step, index));
  }
  /// A reference whose cheap test is known to pass on `day`, which is then not
  /// made a context for it.
  void AddPassing(int day, TRuleStep step, std::size_t index)
  {
    if (day >= 0 && day < m_days)
      Append(day, step == TRuleStep::WeekdayOfMonth ? kWeekdayOfMonthPart : kRestPart,
             TDayCandidates::Code(step, index));
  }
  /// A key-only entry found for `day` in `part` (kLeadPart or kKeysPart).
  void AddKey(int day, std::size_t part, int entry)
  {
    if (day >= 0 && day < m_days && entry >= 0)
      Append(day, part, TDayCandidates::Code(TRuleStep::Key, static_cast<std::size_t>(entry)));
  }

  static constexpr std::size_t kLeadPart = 0, kWeekdayOfMonthPart = 1, kKeysPart = 2, kRestPart = 3;
  /// Every day of [from, to] with `weekday`.
  template <class Test>
  void AddWeekday(int from, int to, int weekday, TRuleStep step, std::size_t index, const Test& mayMatch)
  {
    if (from > to || weekday < 1 || weekday > 7)
      return;
    for (int day = from + (weekday - m_year.Day(from).weekday + 7) % 7; day <= to; day += 7)
      Add(day, step, index, mayMatch);
  }
  template <class Test>
  void AddEvery(int from, int to, TRuleStep step, std::size_t index, const Test& mayMatch)
  {
    for (int day = std::max(from, 0); day <= std::min(to, m_days - 1); ++day)
      Add(day, step, index, mayMatch);
  }
  /// Every day of [0, firstEnd) and of [secondFrom, secondEnd) once, relative to `base`.
  template <class Test>
  void AddTwoSpans(int base, int firstEnd, int secondFrom, int secondEnd, TRuleStep step, std::size_t index,
                   const Test& mayMatch)
  {
    AddEvery(base, base + firstEnd - 1, step, index, mayMatch);
    AddEvery(base + std::max(secondFrom, firstEnd), base + secondEnd - 1, step, index, mayMatch);
  }

private:
  void Append(int day, std::size_t part, TDayCandidates::TCode code)
  {
    m_found.emplace_back(
        static_cast<std::uint32_t>(TDayCandidates::kPartsPerDay * static_cast<std::size_t>(day) + part),
        code);
  }

  const TYearContexts& m_year;
  std::vector<std::pair<std::uint32_t, TDayCandidates::TCode>>& m_found;
  int m_days;
  int m_monthStart[14] = {};
};

void CollectWeekdayOfMonth(const TSlotIndex& slot, TCollector& out)
{
  for (std::size_t i = 0; i < slot.weekdayOfMonth.size(); ++i) {
    const TWdmRef& ref = slot.weekdayOfMonth[i];
    const auto test = [&ref](const TDateContext& c) { return MayMatch(ref, c); };
    for (int month = 1; month <= 12; ++month)
      if (ref.month == 0 || ref.month == month)
        out.AddWeekday(out.MonthStart(month), out.MonthStart(month + 1) - 1, ref.weekday,
                       TRuleStep::WeekdayOfMonth, i, test);
  }
}

void CollectRecurring(const TSlotIndex& slot, const TYearContexts& year, TCollector& out)
{
  for (std::size_t i = 0; i < slot.recurring.size(); ++i) {
    const TRecurringRef& ref = slot.recurring[i];
    const auto test = [&ref](const TDateContext& c) { return MayMatch(ref, c); };
    int from = out.FirstFrom(ref.first), to = out.LastUpTo(ref.last);
    // A rule of one month of the year (a yearly rule on a weekday of the month)
    // passes on no day of the other months.
    if (ref.requiredMonth >= 1 && ref.requiredMonth <= 12) {
      from = std::max(from, out.MonthStart(ref.requiredMonth));
      to = std::min(to, out.MonthStart(ref.requiredMonth + 1) - 1);
    }
    if (from > to)
      continue;
    constexpr auto step = TRuleStep::Recurring;
    if (ref.requiredDay != 0) {
      for (int month = 1; month <= 12; ++month)
        if ((ref.requiredMonth == 0 || ref.requiredMonth == month) &&
            ref.requiredDay <= out.MonthLength(month)) {
          const int day = out.MonthStart(month) + ref.requiredDay - 1;
          // The day has the required day and month and lies in the rule's span, so
          // without a weekday filter or period the cheap test passes.
          if (day >= from && day <= to) {
            if (ref.weekdays == 0x7F && ref.dayPeriod == 0)
              out.AddPassing(day, step, i);
            else
              out.Add(day, step, i, test);
          }
        }
    } else if (ref.dayPeriod > 0) {
      int behind = (year.Day(from).serial - DayNumber(ref.first)) % ref.dayPeriod;
      if (behind < 0)
        behind += ref.dayPeriod;
      for (int day = from + (behind == 0 ? 0 : ref.dayPeriod - behind); day <= to; day += ref.dayPeriod)
        out.Add(day, step, i, test);
    } else if (ref.weekdays != 0x7F) {
      for (int weekday = 1; weekday <= 7; ++weekday)
        if ((ref.weekdays >> (weekday - 1)) & 1)
          out.AddWeekday(from, to, weekday, step, i, test);
    } else {
      out.AddEvery(from, to, step, i, test);
    }
  }
}

void CollectPeriodical(const TSlotIndex& slot, const TYearContexts& year, TCollector& out)
{
  using F = TPeriodicalRef::TFilter;
  const bool leap = year.DayCount() == 366;
  const bool prevLeap = DaysInYear(year.Year() - 1) == 366;
  for (std::size_t i = 0; i < slot.periodical.size(); ++i) {
    const TPeriodicalRef& ref = slot.periodical[i];
    const auto test = [&ref](const TDateContext& c) { return MayCover(ref, c); };
    constexpr auto step = TRuleStep::Periodical;
    switch (ref.filter) {
    case F::Always:
      out.AddEvery(0, out.Days() - 1, step, i, test);
      break;
    case F::Span:
      out.AddEvery(out.FirstFrom(ref.first), out.LastUpTo(ref.last), step, i, test);
      break;
    case F::Yearly: {
      // Periods of last year reach into the first days; this year's start on its day.
      const int start = leap ? ref.startLeap : ref.startCommon;
      const int prevStart = prevLeap ? ref.startLeap : ref.startCommon;
      const int prevDays = prevLeap ? 366 : 365;
      out.AddTwoSpans(0, ref.reach - prevDays + prevStart, start, start + ref.reach, step, i, test);
      break;
    }
    case F::Monthly:
      for (int month = 1; month <= 12; ++month) {
        const int length = out.MonthLength(month);
        const int prevLength = month == 1 ? 31 : out.MonthLength(month - 1);
        // Day indexes within the month, 0 = day 1.
        const int start = std::min(ref.day, length) - 1;
        const int prevReach = ref.reach - prevLength + std::min(ref.day, prevLength) - 1;
        out.AddTwoSpans(out.MonthStart(month), std::min(prevReach, length), start,
                        std::min(start + ref.reach, length), step, i, test);
      }
      break;
    }
  }
}

void CollectMovable(const std::vector<TMovableRef>& refs, TRuleStep step, bool isDouble, TCollector& out)
{
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const TMovableRef& ref = refs[i];
    int days[3] = {out.IndexOf(ref.candidates[0]), out.IndexOf(ref.candidates[1]),
                   isDouble ? out.IndexOf(ref.candidates[2]) : -1};
    std::sort(std::begin(days), std::end(days));
    // Each day found is one of the candidate dates themselves, which is all the
    // cheap test asks.
    for (int k = 0; k < 3; ++k)
      if (k == 0 || days[k] != days[k - 1])
        out.AddPassing(days[k], step, i);
  }
}

void CollectRelative(const TSlotIndex& slot, const TYearContexts& year, TCollector& out)
{
  for (std::size_t i = 0; i < slot.movableRelative.size(); ++i) {
    const TRelativeRef& ref = slot.movableRelative[i];
    const auto test = [&ref](const TDateContext& c) { return MayMatch(ref, c); };
    constexpr auto step = TRuleStep::MovableRelative;
    if (!ref.meetsCondition)
      out.Add(out.IndexOf(ref.base), step, i, test);
    else if (ref.targetYear == year.Year() && ref.targetMonth >= 1 && ref.targetMonth <= 12)
      out.AddWeekday(out.MonthStart(ref.targetMonth), out.MonthStart(ref.targetMonth + 1) - 1,
                     ref.targetWeekday, step, i, test);
  }
}

void CollectCelebration(const TSlotIndex& slot, TCollector& out)
{
  for (std::size_t i = 0; i < slot.celebration.size(); ++i) {
    const TCelebrationRef& ref = slot.celebration[i];
    const int month = ref.firstYmd.month, day = ref.firstYmd.day;
    if (month < 1 || month > 12 || day < 1 || day > out.MonthLength(month))
      continue;
    out.Add(out.MonthStart(month) + day - 1, TRuleStep::Celebration, i,
            [&ref](const TDateContext& c) { return MayMatch(ref, c); });
  }
}

/// The days on which the key-only lookups of a date find each entry: the inverse
/// of the codes a date's context gives (see TKeyIndex).
void CollectKeys(const TSlotIndex& slot, const TYearContexts& year, bool notes, TCollector& out)
{
  const TKeyIndex& keys = slot.Keys();
  if (keys.Empty())
    return;
  const auto dayOfMonth = [&out](int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= out.MonthLength(month)
               ? out.MonthStart(month) + day - 1
               : -1;
  };
  if (notes) {
    keys.Table(TKeyForm::Note).ForEach([&](int code, int entry) {
      const int day = code % 32, month = code / 32 % 13, noteYear = code / 32 / 13;
      if (noteYear == year.Year())
        out.AddKey(dayOfMonth(month, day), TCollector::kLeadPart, entry);
    });
    return;
  }
  keys.Table(TKeyForm::DayMonth).ForEach([&](int code, int entry) {
    out.AddKey(dayOfMonth(code / 32, code % 32), TCollector::kLeadPart, entry);
  });
  // Day 0's offsets from the two Easters give the day of any offset.
  const TDateContext& newYear = year.Day(0);
  keys.Table(TKeyForm::Orthodox).ForEach([&](int offset, int entry) {
    out.AddKey(offset - newYear.orthodoxOffset, TCollector::kKeysPart, entry);
  });
  keys.Table(TKeyForm::Catholic).ForEach([&](int offset, int entry) {
    out.AddKey(offset - newYear.catholicOffset, TCollector::kKeysPart, entry);
  });
  // A Julian day and month is the Gregorian one of the date moved back by the
  // year's offset (one less before 1 March of some century years), so it lies in
  // the year before, the year itself or (with the negative offsets of the first
  // centuries) the year after.
  const int first = year.FirstSerial(), last = first + year.DayCount() - 1;
  // Found with the first Julian key: most sections have none.
  int offsets[2] = {};
  bool offsetsKnown = false;
  keys.Table(TKeyForm::Julian).ForEach([&](int code, int entry) {
    if (!offsetsKnown) {
      offsets[0] = JulianOffset(first);
      offsets[1] = JulianOffset(last);
      offsetsKnown = true;
    }
    const int julianDay = code % 32, julianMonth = code / 32;
    int days[6];
    int count = 0;
    for (int y = year.Year() - 1; y <= year.Year() + 1; ++y) {
      const auto julian = TryEncodeDate(y, julianMonth, julianDay);
      if (!julian)
        continue;
      for (int offset : offsets) {
        const int day = DayNumber(*julian) + offset - first;
        if (day >= 0 && day < year.DayCount() && year.Day(day).julianDay == julianDay &&
            year.Day(day).julianMonth == julianMonth)
          days[count++] = day;
      }
    }
    // At most six days: an insertion sort, which also spares the compiler's bounds
    // check the sort's fixed-size first pass over a six-element array.
    for (int k = 1; k < count; ++k)
      for (int j = k; j > 0 && days[j - 1] > days[j]; --j)
        std::swap(days[j - 1], days[j]);
    for (int k = 0; k < count; ++k)
      if (k == 0 || days[k] != days[k - 1])
        out.AddKey(days[k], TCollector::kKeysPart, entry);
  });
  keys.Table(TKeyForm::WeekdayDay).ForEach([&](int code, int entry) {
    const int weekday = code / 32, day = code % 32;
    for (int month = 1; month <= 12; ++month)
      if (const int index = dayOfMonth(month, day); index >= 0 && year.Day(index).weekday == weekday)
        out.AddKey(index, TCollector::kKeysPart, entry);
  });
  keys.Table(TKeyForm::YearDay).ForEach([&](int dayOfYear, int entry) {
    out.AddKey(dayOfYear - 1, TCollector::kKeysPart, entry);
  });
}

} // namespace

void TDayCandidates::Place(std::span<const std::pair<std::uint32_t, TCode>> found)
{
  m_busyDays.fill(0);
  for (const auto& [part, code] : found) {
    const std::uint32_t day = part / kPartsPerDay;
    m_busyDays[day / 64] |= std::uint64_t{1} << (day % 64);
  }
  // Each busy day's place among the busy days, found once here rather than
  // counted out for every pair twice below. Only the busy days' entries are set.
  std::array<std::uint16_t, 64 * std::tuple_size_v<TDayBits>> rank;
  std::uint16_t busy = 0;
  for (std::size_t word = 0; word < m_busyDays.size(); ++word) {
    m_busyBefore[word] = busy;
    for (std::uint64_t bits = m_busyDays[word]; bits != 0; bits &= bits - 1)
      rank[64 * word + static_cast<std::size_t>(std::countr_zero(bits))] = busy++;
  }
  // A stable counting sort by part, over the parts of the busy days only, keeps
  // each day's candidates in scan order: each part's count, summed into the end
  // of each part, then the pairs placed from the last one back, which leaves each
  // part's start behind.
  const std::size_t parts = kPartsPerDay * busy;
  const auto compact = [&rank](std::uint32_t part) {
    return kPartsPerDay * rank[part / kPartsPerDay] + part % kPartsPerDay;
  };
  m_offsets.assign(parts + 1, 0);
  m_codes.resize(found.size());
  for (const auto& [part, code] : found)
    ++m_offsets[compact(part)];
  // Summed in a register: adding each count to the sum stored just before makes
  // every step wait for the last store.
  std::uint32_t sum = 0;
  for (std::size_t p = 0; p < parts; ++p) {
    sum += m_offsets[p];
    m_offsets[p] = sum;
  }
  m_offsets[parts] = sum;
  for (auto pair = found.rbegin(); pair != found.rend(); ++pair)
    m_codes[--m_offsets[compact(pair->first)]] = pair->second;
}

void TDayCandidates::Build(const TSlotIndex& slot, const TYearContexts& year, bool notes)
{
  // Kept between builds: a year's worth of candidates of a big section is a few
  // thousand pairs.
  thread_local std::vector<std::pair<std::uint32_t, TCode>> found;
  found.clear();
  TCollector out(year, found);
  CollectWeekdayOfMonth(slot, out);
  CollectRecurring(slot, year, out);
  CollectPeriodical(slot, year, out);
  CollectMovable(slot.movableSingle, TRuleStep::MovableSingle, false, out);
  CollectMovable(slot.movableDouble, TRuleStep::MovableDouble, true, out);
  CollectRelative(slot, year, out);
  CollectCelebration(slot, out);
  // Within each part the pairs keep the order they were collected in, so the
  // key-only forms come in the order a date looks them up.
  CollectKeys(slot, year, notes, out);

  Place(found);
  m_year = year.Year();
}

} // namespace orv
