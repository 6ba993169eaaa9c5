#pragma once

// Rule keys as the event editor sees them: one key parsed into the values of the
// editor's controls, and those values built back into a key. Parsing is lenient
// (numbers are clamped into the ranges the controls offer, a field that is not a
// number keeps the value preset from the date); building is strict and refuses
// what the file format cannot hold. The editor's widgets only move values between
// this record and the screen.

#include "engine/calendarmath.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace orv {

/// The date forms in the order of the editor's date-type list.
enum class TDateForm : std::uint8_t {
  Simple,           // dd.mm
  WeekdayOfMonth,   // WDM.w.[-]o.mm.f
  OrthodoxEaster,   // ROE.[-]n
  CatholicEaster,   // RCE.[-]n
  Celebration,      // PDC.dd.mm.yyyy.format
  Recurring,        // CD.period.dd.mm.yyyy.ed.em.ey.end.unit.mask
  RecurringWeekday, // CD.WDM.period.w.[-]o.mm.0.yyyy.ed.em.ey.end.unit.mask
  Periodical,       // PED.repeat.duration.dd.mm.yyyy.flags.kind.ed.em.ey
  DayOfMonth,       // PD.w.dd
  DayOfYear,        // PD.n
  Julian,           // JCD.dd.mm
  MovableSingle,    // MDS.dd.mm.L.R.T.D.F
  MovableDouble,    // MDD.dd.mm.L.R.T.D.L2.R2.T2.D2.F
  MovableRelative,  // MDR.WDM.dd.mm.w.[-]o.tm.tw.[-]to.shift
};
inline constexpr int kDateFormCount = 14;

/// A weekday counted in its month: 1..5, from the start or from the end.
struct TWeekOrder {
  int order = 1; // [1, 5]
  bool fromEnd = false;

  [[nodiscard]] constexpr int Signed() const noexcept { return fromEnd ? -order : order; }
  friend bool operator==(const TWeekOrder&, const TWeekOrder&) = default;
};

/// One weekday range a movable rule tests and where it moves the date.
struct TMoveRule {
  int first = 6, last = 7; // [1, 7] ISO weekdays; the range wraps past Sunday when last < first
  int target = 1;          // [1, 7]
  int direction = 1;       // 0 previous, 1 next
  friend bool operator==(const TMoveRule&, const TMoveRule&) = default;
};

/// Every value of the editor's pages. Each page has its own fields, so switching
/// the form keeps what was typed on the other pages.
struct TOVEvent {
  TDateForm form = TDateForm::Simple;

  // Simple, Julian and celebration: day and month; year and format for celebrations.
  int day = 1, month = 1, year = 2000; // day [1, 31], month [1, 12], year [1, 9999]
  int celebrationFormat = 0;           // [0, 9999]; 0 = the default format

  // Weekday of a month.
  int wdmWeekday = 1; // [1, 7]
  TWeekOrder wdmOrder;
  int wdmMonth = 1; // [0, 12]; 0 = every month
  bool wdmFullWeeks = false;

  // Easter-relative.
  int easterDays = 0; // [0, 999]
  bool easterBefore = false;

  // Recurring (and repeated notes): start, period, end.
  int startDay = 1, startMonth = 1, startYear = 2000;
  int cdwWeekday = 1; // start as a weekday of a month (RecurringWeekday)
  TWeekOrder cdwOrder;
  int cdwMonth = 1, cdwYear = 2000;
  int period = 1;      // [1, 2147483647]
  int unit = 3;        // 0 days, 1 weeks, 2 months, 3 years
  int weekdayMask = 0; // [0, 255]; bit i = ISO weekday i + 1; the editor changes bits 0..6 only
  bool hasEnd = false;
  int endDay = 31, endMonth = 12, endYear = 9999;
  bool repeatNote = false; // note mode: the note repeats (a "CD" key)

  // Periodical.
  int repeat = 0;       // 0 once, 1 yearly, 2 monthly
  int duration = 1;     // [0, 2147483647] days, with durationKind 0
  int durationKind = 0; // 0 days, 1 up to an end date, 2 to the end of the month
  int pedDay = 1, pedMonth = 1, pedYear = 2000;
  int pedEndDay = 1, pedEndMonth = 1, pedEndYear = 2000;
  int listDisplay = 0; // [0, 2]; -1 when none is chosen
  bool calendarEveryDay = false, applyFormats = false, reverseCount = false;

  // Specific day of the month or of the year.
  int pdWeekday = 5, pdDay = 13; // PD.w.dd
  int dayOfYear = 1;             // [1, 366]

  // Movable: base day and month, the first and the second move, display only when moved.
  int movDay = 1, movMonth = 1;
  TMoveRule move1, move2;
  bool onlyWhenMoved = false;

  // Movable to a weekday of a month.
  int mdrDay = 1, mdrMonth = 1;
  int mdrWeekday = 1;
  TWeekOrder mdrOrder;
  int mdrTargetMonth = 1, mdrTargetWeekday = 1;
  TWeekOrder mdrTargetOrder;
  int mdrYearShift = 0; // [-1, 1]

  /// The periodical display flags as written in the key.
  [[nodiscard]] int PeriodicalFlags() const noexcept
  {
    return listDisplay + (calendarEveryDay ? 4 : 0) + (applyFormats ? 8 : 0) + (reverseCount ? 16 : 0);
  }
  void SetPeriodicalFlags(int flags) noexcept;

  friend bool operator==(const TOVEvent&, const TOVEvent&) = default;
};

/// Every page preset from one date: what the editor shows before a key is parsed.
[[nodiscard]] TOVEvent PresetEvent(TDateTime date);

/// Parses `key` onto `preset` in the editor's order of forms; `parsed` (optional)
/// tells whether a form accepted it. Outside note mode a note key (three fields)
/// is not accepted; in note mode only notes and "CD" keys are.
[[nodiscard]] TOVEvent ParseEventKey(QStringView key, bool noteMode, const TOVEvent& preset,
                                     bool* parsed = nullptr);

/// Why building a key was refused. Only the named ones have a message; the
/// others keep the editor open without one.
enum class TKeyRefusal : std::uint8_t {
  None,
  Silent,            // a value the controls should not have allowed
  StartDoesNotExist, // "Messages"/"29"
  EndBeforeStart,    // "Messages"/"27"
};

struct TBuiltKey {
  QString key; // empty when refused
  TKeyRefusal refusal = TKeyRefusal::None;
};

/// Builds the key of `event`'s form (in note mode a note key, or a "CD" key when
/// the note repeats), refusing years outside 1..9999, days that the month lacks,
/// a day of the year outside 1..366, a missing list display option, a weekday
/// start that does not exist and an end before the start.
[[nodiscard]] TBuiltKey BuildEventKey(const TOVEvent& event, bool noteMode);

/// The day a day list keeps selected when its length changes to `daysInList`
/// (another month or year was chosen): the day itself while the list has it,
/// else the first day when it was below 28 and the last day otherwise.
[[nodiscard]] constexpr int DayKeptInList(int day, int daysInList) noexcept
{
  if (day >= 1 && day <= daysInList)
    return day;
  return day < 28 ? 1 : daysInList;
}

/// The day of 2008 on which a section line's key sorts when new lines are placed
/// in calendar order; `easterYear` is the year whose Easter dates Easter-relative
/// keys are placed by. Keys of no form, and keys of a day the month lacks, sort at
/// 31 December 2008; weekday-and-day keys after everything, at 31 December 2012.
[[nodiscard]] TDateTime KeySortDate(QStringView key, int easterYear);

} // namespace orv
