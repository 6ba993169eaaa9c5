#pragma once

#include <QStringList>
#include <QTextStream>

namespace orv::cli {

/// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1; // the command ran and found problems
inline constexpr int kExitUsage = 2;    // bad arguments or unreadable input

/// `check-set FILE...`: the set-file linter. `args` excludes the command name.
int RunCheckSet(const QStringList& args, QTextStream& out, QTextStream& err);

/// `events [--sets FILE...] [--dir DIR] [--ini FILE] [--from D] [--to D] [--today D]
/// [--format text|tsv]`: the occurrences of every date of a period.
int RunEvents(const QStringList& args, QTextStream& out, QTextStream& err);

/// `month --year Y [--month M] [--ini FILE] [--first-weekday 1-7] [--week-numbering
/// 0|1|2] [--per-month]`: month blocks as text, with week numbers as the calendar shows them.
int RunMonth(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace orv::cli
