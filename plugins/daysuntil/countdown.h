#pragma once

// The dates the "Days until" plug-in counts down to, its settings, and the
// countdown of a day: on each of the `daysBefore` days before a chosen date the
// plug-in shows "N days until <name>", on the date itself the name.

#include "common/pluginfiles.h"

#include <QDate>
#include <QString>

#include <vector>

namespace orv::daysuntil {

struct TTarget {
  QDate date;          // a valid date of the years 1 to 9999
  QString name;        // not blank, at most kMaxNameLength characters
  bool yearly = false; // counts down to the same day every year (29 February: 28 February in common years)
};

constexpr int kMaxTargets = 100;
constexpr int kMaxNameLength = 60;
constexpr int kMinDaysBefore = 1, kMaxDaysBefore = 365, kDefaultDaysBefore = 14;

struct TDaysUntilSettings {
  std::vector<TTarget> targets;        // at most kMaxTargets
  int daysBefore = kDefaultDaysBefore; // [kMinDaysBefore, kMaxDaysBefore]
  bool markCountdownCells = true;      // the countdown days get a cell look, not only the dates themselves
};

/// One countdown that shows on a day: `days` is 0 on the date itself.
struct TCountdown {
  QString name;
  int days; // [0, daysBefore]
};

/// The countdowns of `day`, the nearest date first (the date itself before the
/// countdowns), then in the order of the targets.
[[nodiscard]] std::vector<TCountdown> CountdownsOn(const TDaysUntilSettings& settings, QDate day);

/// The day a target falls on at or after `day` within its countdown; invalid when none.
[[nodiscard]] QDate NextOccurrence(const TTarget& target, QDate day);

/// Section and keys of the settings file:
///   [Options] DaysBefore=14, MarkCountdown=1
///   [Dates]   Count=n, then for i = 1..n: i.Date=YYYY-MM-DD, i.Name=..., i.Yearly=0|1
/// Every value is checked where it is read: a number out of range takes its default,
/// a date entry without a valid date or with a blank name is skipped, names are cut
/// to kMaxNameLength characters, a count above kMaxTargets reads the first kMaxTargets.
[[nodiscard]] TDaysUntilSettings SettingsFrom(const plugins::TIniValues& ini);
[[nodiscard]] plugins::TIniValues IniFrom(const TDaysUntilSettings& settings);

} // namespace orv::daysuntil
