#pragma once

// What evaluation reads of one rule section of a loaded set, prepared at load
// time: the entries with their event texts already split, the key-only keys as
// integers, and the section's rule records in file order, each with its entry and
// a cheap test that rules out nearly every date before the full rule test runs.
//
// The records of a personal set's two sections share the rule vectors; indexing
// them per section means a kind never scans the other section's records.

#include "engine/datecontext.h"
#include "engine/daycandidates.h"
#include "engine/eventkinds.h"
#include "engine/eventrecords.h"
#include "engine/keyindex.h"
#include "engine/ruletests.h"
#include "platform/inifile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orv {

/// An entry of a rule section as evaluation needs it.
struct TSetEntry {
  QString key; // as written in the file
  // Nearly every entry has one text: it and its hash are also kept here, next to
  // the key, so that emitting it reads no list of the entry (each one a cache miss
  // on big sets).
  QString firstText;
  std::uint64_t firstMergeHash = 0;
  QStringList texts; // SplitEventTexts of the key's first value: split once, not for every date
  std::vector<std::uint64_t> mergeHashes; // CaseMergeHash of each text, for merging common holidays
};

// Each reference names its record by position in the set's rule vector (so a
// copied set stays consistent) and its entry by position (-1: none).

struct TWdmRef {
  std::uint32_t rule = 0;
  int entry = -1;
  int weekday = 0;
  int month = 0; // 0 = every month
};

struct TRecurringRef {
  std::uint32_t rule = 0;
  int entry = -1;
  TDateTime first = 0, last = 0; // the start, and the end (or the last serial without one)
  TYmd start;                    // the start decoded
  int requiredDay = 0;           // monthly and yearly rules on a day number: that day; else 0
  int requiredMonth = 0;         // yearly rules: the start month; else 0
  int dayPeriod = 0;             // daily rules: the period in days; else 0
  std::uint8_t weekdays = 0x7F;  // weekly rules: the weekday mask; else every weekday
  int kind = 0;                  // the record's kind
  // The tests above already are the whole rule test on whole days: daily rules
  // (the day count from a whole start), and period-1 weekly rules and period-1
  // monthly and yearly rules on a day number. Their record need not be read.
  bool exact = false;
};

struct TPeriodicalRef {
  enum class TFilter : std::uint8_t {
    Always,  // no cheap test; the full test decides
    Span,    // a single period: [first, last]
    Yearly,  // periods starting on (month, day) of each year
    Monthly, // periods starting on a day of each month
  };
  std::uint32_t rule = 0;
  int entry = -1;
  TFilter filter = TFilter::Always;
  TDateTime first = 0, last = 0; // Span
  int day = 0;                   // Monthly: the start day
  int startCommon = 0;           // Yearly: 0-based day of year of the start in a common year
  int startLeap = 0;             // Yearly: the same in a leap year
  int reach = 0;                 // Yearly, Monthly: more than any period's length
};

/// Movable single and double rules: the rule can only occur on its base or on one
/// of the dates its conditions move the base to. Of those, `candidates` keeps the
/// ones the rule does fall on; the others hold a serial no day has.
struct TMovableRef {
  std::uint32_t rule = 0;
  int entry = -1;
  TDateTime candidates[3] = {0, 0, 0}; // base, moved (by the second condition too for double rules)
};

struct TRelativeRef {
  std::uint32_t rule = 0;
  int entry = -1;
  bool meetsCondition = false;
  TDateTime base = 0;
  int targetYear = 0, targetMonth = 0, targetWeekday = 0;
};

struct TCelebrationRef {
  std::uint32_t rule = 0;
  int entry = -1;
  TDateTime first = 0;
  TYmd firstYmd;
};

class TSlotIndex {
public:
  /// Reads the entries of `keys` (the section's key list) from `ini`.
  void BuildEntries(const TIniFile& ini, QStringView section, const QStringList& keys);
  /// Indexes the records of `kind` in `rules`; the entries must be built.
  void BuildRules(const TSetRules& rules, int kind);
  /// Indexes the movable records again (after they were made for another year).
  void BuildMovableRules(const TSetRules& rules, int kind);
  void Clear() { *this = TSlotIndex{}; }

  [[nodiscard]] bool Empty() const noexcept { return m_entries.empty(); }
  [[nodiscard]] const std::vector<TSetEntry>& Entries() const noexcept { return m_entries; }
  [[nodiscard]] const TSetEntry* Entry(int i) const noexcept
  {
    return i < 0 ? nullptr : &m_entries[static_cast<std::size_t>(i)];
  }
  /// The entry of `key` in any letter case, or -1.
  [[nodiscard]] int FindKey(const QString& key) const;
  /// The same for the key of a movable record.
  [[nodiscard]] int FindMovableKey(const QString& key);
  [[nodiscard]] const TKeyIndex& Keys() const noexcept { return m_keys; }
  /// The references that may occur on each day of `year`'s table, listed again
  /// only when the year differs from the last one asked for or the references were
  /// built again. Only the events computation asks (one thread at a time); the day
  /// flags of the calendar cells test the references directly.
  [[nodiscard]] const TDayCandidates& CandidatesOf(const TYearContexts& year)
  {
    if (m_candidates.Year() != year.Year())
      m_candidates.Build(*this, year, m_kind == ekNote);
    return m_candidates;
  }

  std::vector<TWdmRef> weekdayOfMonth;
  std::vector<TRecurringRef> recurring;
  std::vector<TPeriodicalRef> periodical;
  std::vector<TMovableRef> movableSingle;
  std::vector<TMovableRef> movableDouble;
  std::vector<TRelativeRef> movableRelative;
  std::vector<TCelebrationRef> celebration;

private:
  std::vector<TSetEntry> m_entries;  // in key-list order
  QHash<QString, int> m_byFoldedKey; // case-folded key -> entry
  // Movable records are made again for every displayed year from the keys read
  // once, so their key strings are the same objects each time: their entries are
  // remembered by the address of the key's text (and confirmed by the text).
  std::unordered_map<const QChar*, int> m_movableEntries;
  TKeyIndex m_keys;
  TDayCandidates m_candidates; // of the references above; cleared whenever they are built
  int m_kind = 0;              // of the records indexed
};

// The per-date tests of the references: the cheap test first (MayMatch), the full
// rule test only on dates that pass it, so the answer is always the full test's.
// The per-year candidate lists (TDayCandidates) hold exactly the references whose
// cheap test passes on each day.

[[nodiscard]] inline bool MayMatch(const TWdmRef& ref, const TDateContext& c) noexcept
{
  return ref.weekday == c.weekday && (ref.month == 0 || ref.month == c.month);
}

[[nodiscard]] inline bool Matches(const TWdmRef& ref, const TSetRules& rules, int kind,
                                  const TDateContext& c) noexcept
{
  return MayMatch(ref, c) && MatchWeekdayOfMonth(rules.weekdayOfMonth[ref.rule], kind, c);
}

[[nodiscard]] inline bool MayMatch(const TRecurringRef& ref, const TDateContext& c) noexcept
{
  return c.date >= ref.first && c.date <= ref.last && (ref.requiredDay == 0 || ref.requiredDay == c.day) &&
         (ref.requiredMonth == 0 || ref.requiredMonth == c.month) &&
         ((ref.weekdays >> (c.weekday - 1)) & 1) != 0 &&
         (ref.dayPeriod == 0 || (c.serial - DayNumber(ref.first)) % ref.dayPeriod == 0);
}

[[nodiscard]] inline bool Matches(const TRecurringRef& ref, const TSetRules& rules, int kind,
                                  const TDateContext& c) noexcept
{
  if (!MayMatch(ref, c))
    return false;
  if (ref.exact && kind == ref.kind && c.date == c.serial)
    return true;
  return MatchRecurring(rules.recurring[ref.rule], kind, c, ref.start);
}

/// False only when no period of the rule can cover the date.
[[nodiscard]] bool MayCover(const TPeriodicalRef& ref, const TDateContext& c) noexcept;

[[nodiscard]] inline bool MayMatch(const TPeriodicalRef& ref, const TDateContext& c) noexcept
{
  return MayCover(ref, c);
}

/// Movable single rules look at their first two candidates, double rules at all three.
[[nodiscard]] inline bool MayMatch(const TMovableRef& ref, const TDateContext& c, bool isDouble) noexcept
{
  return c.date == ref.candidates[0] || c.date == ref.candidates[1] ||
         (isDouble && c.date == ref.candidates[2]);
}

[[nodiscard]] inline int Matches(const TMovableRef& ref, const TMovableSingleDateInfo& rule, int kind,
                                 const TDateContext& c) noexcept
{
  if (!MayMatch(ref, c, false))
    return 0;
  return MatchMovableSingle(rule, kind, c.date);
}

[[nodiscard]] inline bool Matches(const TMovableRef& ref, const TMovableDoubleDateInfo& rule, int kind,
                                  const TDateContext& c) noexcept
{
  if (!MayMatch(ref, c, true))
    return false;
  return MatchMovableDouble(rule, kind, c.date);
}

[[nodiscard]] inline bool MayMatch(const TRelativeRef& ref, const TDateContext& c) noexcept
{
  return ref.meetsCondition
             ? c.year == ref.targetYear && c.month == ref.targetMonth && c.weekday == ref.targetWeekday
             : c.date == ref.base;
}

[[nodiscard]] inline bool Matches(const TRelativeRef& ref, const TSetRules& rules, int kind,
                                  const TDateContext& c) noexcept
{
  return MayMatch(ref, c) && MatchMovableRelative(rules.movableRelative[ref.rule], kind, c);
}

[[nodiscard]] inline bool MayMatch(const TCelebrationRef& ref, const TDateContext& c) noexcept
{
  return c.day == ref.firstYmd.day && c.month == ref.firstYmd.month;
}

[[nodiscard]] inline bool Matches(const TCelebrationRef& ref, const TSetRules& rules, int kind,
                                  const TDateContext& c) noexcept
{
  return MayMatch(ref, c) && MatchCelebration(rules.celebration[ref.rule], kind, c, ref.firstYmd);
}

} // namespace orv
