#pragma once

// The tests that decide whether one rule record occurs on one date, and the keys
// of the key-only forms built from a date. All pure: no sets, no settings object;
// today's date and the first weekday are passed in.
//
// Every test first compares the record's kind with the kind under evaluation: the
// records of both sections of a personal set ("Personal" and "Notes") share the
// same vectors.

#include "engine/calendarmath.h"
#include "engine/datecontext.h"
#include "engine/eventrecords.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

/// The keys a date answers to in the key-only forms. Built once per date and shared
/// by every set and kind. The `...Folded` members are the case-folded spellings the
/// per-set key index is keyed by.
struct TDateKeys {
  QString simple;           // "dd.mm"
  QString note;             // "dd.mm.yyyy"
  QString orthodoxFolded;   // "roe.<days after Orthodox Easter>"
  QString catholicFolded;   // "rce.<days after Catholic Easter>"
  QString julianFolded;     // "jcd.dd.mm" of the Julian-calendar date
  QString dayOfMonthFolded; // "pd.<ISO weekday>.dd"
  QString dayOfYearFolded;  // "pd.<day of year>"
};

/// The key-only keys of `date` (a valid date of 1..9999).
[[nodiscard]] TDateKeys KeysOfDate(TDateTime date);

/// True when the "WDM" record occurs on `date`; `firstWeekday` (1..7) decides what
/// a full week is.
[[nodiscard]] bool MatchWeekdayOfMonth(const TWDMDateInfo& rule, int kind, TDateTime date, int firstWeekday);
/// The same on a decoded date; the context's first weekday decides full weeks.
[[nodiscard]] bool MatchWeekdayOfMonth(const TWDMDateInfo& rule, int kind, const TDateContext& date) noexcept;

/// True when the recurring record occurs on `date`. A period below 1 or an unknown
/// unit never occurs.
[[nodiscard]] bool MatchRecurring(const TRecurringDateInfo& rule, int kind, TDateTime date, int firstWeekday);
/// The same on a decoded date; `start` is DecodeDate(rule.start), which callers
/// that test a rule on many dates decode once.
[[nodiscard]] bool MatchRecurring(const TRecurringDateInfo& rule, int kind, const TDateContext& date,
                                  const TYmd& start) noexcept;

/// One occurrence of a periodical rule covering a date, with the mode it is shown in
/// (the caller's mode, possibly without the list bit).
struct TPeriodicalOccurrence {
  TPeriodicalEventParams params;
  std::uint8_t mode = emList | emCalendar;
};

/// Appends to `out` every occurrence of the periodical record that covers `date`
/// (several when periods overlap), latest start first. `today` decides the list
/// display options; `mode` is the caller's mode byte (bit 1 = calendar).
void PeriodicalOccurrences(const TPeriodicalDateInfo& rule, int kind, TDateTime date, TDateTime today,
                           std::uint8_t mode, std::vector<TPeriodicalOccurrence>& out);

/// The single move test of a base date under one condition: 1 when `date` is the
/// moved date, 2 when the base is not in the condition and `date` is the base
/// (unless only shown when moved), else 0. A direction other than 0 or 1 counts as
/// not moved.
[[nodiscard]] int MovableTest(TDateTime base, int conditionFirst, int conditionLast, int target,
                              int direction, bool onlyWhenMoved, TDateTime date) noexcept;

/// 0 no occurrence, 1 moved onto `date`, 2 on its unmoved base date.
[[nodiscard]] int MatchMovableSingle(const TMovableSingleDateInfo& rule, int kind, TDateTime date) noexcept;
[[nodiscard]] bool MatchMovableDouble(const TMovableDoubleDateInfo& rule, int kind, TDateTime date) noexcept;
[[nodiscard]] bool MatchMovableRelative(const TMovableRelativeDateInfo& rule, int kind,
                                        TDateTime date) noexcept;
[[nodiscard]] bool MatchMovableRelative(const TMovableRelativeDateInfo& rule, int kind,
                                        const TDateContext& date) noexcept;

/// True on every anniversary of the record's date from that date on (29 February
/// only in leap years).
[[nodiscard]] bool MatchCelebration(const TCelebrationDateInfo& rule, int kind, TDateTime date) noexcept;
/// The same on a decoded date; `first` is DecodeDate(rule.date).
[[nodiscard]] bool MatchCelebration(const TCelebrationDateInfo& rule, int kind, const TDateContext& date,
                                    const TYmd& first) noexcept;

} // namespace orv
