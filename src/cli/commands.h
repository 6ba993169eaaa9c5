#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTextStream>

namespace orv::cli {

/// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1; // the command ran and found problems
inline constexpr int kExitUsage = 2;    // bad arguments or unreadable input

/// The program path the settings are placed from: this executable when it runs as
/// one, else a stand-in in `fallbackFolder` (the tests call the commands in-process).
[[nodiscard]] inline QString ProgramPath(const QString& fallbackFolder)
{
  if (QCoreApplication::instance())
    return QCoreApplication::applicationFilePath();
  return QDir(fallbackFolder).filePath(QStringLiteral("orvanta-cli"));
}

/// `check-set FILE...`: the set-file linter. `args` excludes the command name.
int RunCheckSet(const QStringList& args, QTextStream& out, QTextStream& err);

/// `events [--sets FILE...] [--dir DIR] [--ini FILE] [--plugin FILE.ovd]... [--from D]
/// [--to D] [--today D] [--format text|tsv]`: the occurrences of every date of a
/// period, plug-in dates (kind 7) included.
int RunEvents(const QStringList& args, QTextStream& out, QTextStream& err);

/// `export --format ics|rtf|txt|png|pdf|xlsx [--encoding utf8|ansi] [--sets FILE...]
/// [--dir DIR] [--ini FILE] [--plugin FILE.ovd]... [--from D] [--to D] [--today D]
/// [--page A4|A3] [--scale 1-4] --out FILE`: the occurrences of a period as an
/// iCalendar file, one all-day event each ("Today" left out), or the rows the dates
/// list would show as RTF or text (UTF-8 by default). The formats that paint (png,
/// pdf, xlsx) are handed over to orvanta-export beside this program, with the same
/// arguments.
int RunExport(const QStringList& args, QTextStream& out, QTextStream& err);

/// `import-ics FILE --into SET.pdt [--dry-run] [--time-zone ID]`: the events of an
/// iCalendar file as rules of a personal set (created when missing), with what they
/// became and what could not be read or imported; exit code 1 when something could not.
int RunImportIcs(const QStringList& args, QTextStream& out, QTextStream& err);

/// `stats [--sets FILE...] [--dir DIR] [--ini FILE] --from D --to D [--template T]`:
/// the status bar's selection statistics of a range, by its template or `T`.
int RunStats(const QStringList& args, QTextStream& out, QTextStream& err);

/// `month --year Y [--month M] [--ini FILE] [--first-weekday 1-7] [--week-numbering
/// 0|1|2] [--per-month]`: month blocks as text, with week numbers as the calendar shows them.
int RunMonth(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace orv::cli
