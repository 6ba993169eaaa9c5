#pragma once

// iCalendar events as rules of a personal set. Each event of a file becomes the
// rule form that says its dates: a one-day event a dated note, an event of
// several days a periodical rule, a yearly event a simple rule (or a weekday of
// its month), other recurrences a recurring rule with its start, period and end.
// What no form can say is listed with the reason, never dropped silently.
//
// Recurrences follow the common reading of RFC 5545 (that of python-dateutil):
// DTSTART is an occurrence only when it matches the rule. Weeks of a weekly rule
// that repeats every n > 1 weeks on several days start on Monday, the program's
// usual first weekday.

#include "engine/icalendarreader.h"
#include "engine/setlines.h"

#include <QString>

#include <vector>

namespace orv {

/// More occurrences than this of a bounded rule that no form says are not
/// written as single dates.
inline constexpr int kIcsMaxExpanded = 100;

/// One entry for a personal set.
struct TImportRule {
  int kind = 5; // ekPersonalEvent or ekNote
  QString key;
  QString text; // the event's text as shown, not yet escaped for a set file

  friend bool operator==(const TImportRule&, const TImportRule&) = default;
};

/// One event of the file and what it becomes.
struct TImportItem {
  int line = 0; // of the event in the file
  QString what; // its first day and text, for reports: "2025-05-01 May Day"
  std::vector<TImportRule> rules;
  QString unsaid; // what could not be said (the event or a part of it); empty when all was
};

struct TImportPlan {
  std::vector<TImportItem> items;
  std::vector<TIcsProblem> fileProblems;
  int moreFileProblems = 0;

  /// Items of which something could not be said.
  [[nodiscard]] int UnsaidCount() const;
};

/// The rules of every event of `calendar`. Changed instances (RECURRENCE-ID) take
/// the day they replace out of the event they belong to.
[[nodiscard]] TImportPlan PlanIcsImport(const TIcsCalendar& calendar);

/// The event text as a set file's value: "%" doubled (a single "%" starts a
/// separator there), line breaks and other control characters as spaces.
[[nodiscard]] QString SetValueOfText(QStringView text);

struct TMergeCount {
  int added = 0;   // entries added or texts joined to an entry
  int present = 0; // texts the entry already had: a second import adds nothing
};

/// Adds the plan's rules to the rule sections of a personal set held as lines.
/// Nothing already in the set is removed or changed; a text that its key's entry
/// already holds is not added again. `easterYear` places new lines (see AddEntry).
TMergeCount MergeIntoSet(TSetLines& set, const TImportPlan& plan, int easterYear);

/// The set a file names, for an import: the file as it is, or a new personal set
/// named after the file when there is none yet (not written). nullopt when an
/// existing file cannot be read.
[[nodiscard]] std::optional<TSetLines> SetForImport(const QString& path);

} // namespace orv
