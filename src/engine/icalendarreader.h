#pragma once

// Reading iCalendar files (RFC 5545) for import: the events (VEVENT) with their
// first day, last day, texts, recurrence rule and exception dates. Everything
// else of the file (to-dos, alarms, time zone definitions) is passed over. The
// reader is bounded: a file of any content ends in a limited number of events
// and problems, and lines, nesting and counts are capped, so a hostile or broken
// file can neither hang nor flood the program.

#include "engine/calendarmath.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace orv {

/// Limits of the reader; a file beyond them is read up to them and the rest reported.
inline constexpr qsizetype kIcsMaxBytes = 32 * 1024 * 1024; // of the whole file
inline constexpr qsizetype kIcsMaxLine = 64 * 1024;         // of one unfolded content line
inline constexpr int kIcsMaxEvents = 20000;
inline constexpr int kIcsMaxDepth = 16;       // of nested components
inline constexpr int kIcsMaxListValues = 400; // of EXDATE dates, BYxxx values
inline constexpr int kIcsMaxProblems = 200;   // reported one by one; the rest are counted

/// One BYDAY entry: an ISO weekday with an optional order (2MO, -1FR; 0 = every).
struct TIcsWeekday {
  int order = 0;   // [-53, 53]
  int weekday = 1; // [1, 7] ISO
  friend bool operator==(const TIcsWeekday&, const TIcsWeekday&) = default;
};

/// A recurrence rule (RRULE) as far as the import can use it. Parts it has no use
/// for are named in `unsupported`; a part whose value is broken makes `error`.
struct TIcsRule {
  enum class TFreq { None, Yearly, Monthly, Weekly, Daily, Other };
  TFreq freq = TFreq::None;
  int interval = 1;               // [1, 1000000]
  std::optional<int> count;       // [1, 1000000000]
  std::optional<TDateTime> until; // a day, in the local time of the import
  std::vector<int> byMonth;       // [1, 12]
  std::vector<int> byMonthDay;    // [-31, 31] without 0
  std::vector<TIcsWeekday> byDay;
  int weekStart = 1;       // WKST, ISO weekday
  QStringList unsupported; // names of parts that change the dates but cannot be read here
  QString error;           // empty when the rule was read
  QString text;            // the RRULE value as written, for reports
};

/// One VEVENT.
struct TIcsEvent {
  int line = 0; // of its BEGIN:VEVENT, 1-based, counting unfolded lines
  QString uid, summary, description;
  std::optional<TDateTime> first; // the first day the event covers, local
  TDateTime last = 0;             // the last day it covers (>= first), local
  bool allDay = true;             // DTSTART is a DATE
  std::optional<TIcsRule> rule;
  int ruleCount = 0;                     // RRULE lines; more than one cannot be imported
  std::vector<TDateTime> exceptions;     // EXDATE days, local
  bool hasRecurrenceDates = false;       // RDATE lines
  std::optional<TDateTime> recurrenceId; // RECURRENCE-ID: this changes one instance of the event
                                         // with the same UID, the one on this day
  bool cancelled = false;                // STATUS:CANCELLED
  QString error;                         // why the event's dates could not be read; empty when they could
};

/// A problem of the file itself (not of one event): where and what.
struct TIcsProblem {
  int line = 0;
  QString detail;
};

struct TIcsCalendar {
  std::vector<TIcsEvent> events;
  std::vector<TIcsProblem> problems;
  int moreProblems = 0; // problems beyond kIcsMaxProblems, only counted
};

/// A TEXT value with its escapes resolved (RFC 5545 3.3.11): "\\n" and "\\N" a
/// line break, "\\\\", "\\;", "\\," the character; a backslash before anything
/// else is kept.
[[nodiscard]] QString UnescapeIcsText(QStringView value);

/// The content lines of a file: lines ending in CRLF, LF or CR, a line that starts
/// with a space or tab continuing the one before (the space dropped). Each line
/// with its 1-based number of the first physical line. Lines longer than
/// kIcsMaxLine are cut there and flagged.
struct TIcsLine {
  int number = 0;
  QByteArray text;
  bool cut = false;
};
[[nodiscard]] std::vector<TIcsLine> UnfoldIcsLines(QByteArrayView bytes);

/// Parses an RRULE value; `zone` is the local time zone that dates are taken in.
[[nodiscard]] TIcsRule ParseIcsRule(QStringView value, const QTimeZone& zone);

/// Reads a whole file. Timed values are converted to `zone` and land on their
/// day there: UTC values ("Z") and values with a TZID the system knows (IANA or
/// Windows names); floating times and unknown TZIDs keep their written day.
[[nodiscard]] TIcsCalendar ReadICalendar(QByteArrayView bytes, const QTimeZone& zone);

} // namespace orv
