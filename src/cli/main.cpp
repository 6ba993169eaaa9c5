#include "cli/commands.h"
#include "orvanta_version.h"
#include "platform/outputpipe.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

void PrintUsage(QTextStream& out)
{
  out << "Usage: orvanta-cli COMMAND [ARGUMENTS]\n"
         "\n"
         "Commands:\n"
         "  check-set FILE...   check date-set files and explain every line the program ignores\n"
         "  events [--sets FILE...] [--dir DIR] [--ini FILE] [--plugin FILE.ovd]... [--from YYYY-MM-DD]\n"
         "         [--to YYYY-MM-DD] [--today YYYY-MM-DD] [--format text|tsv]\n"
         "                      list the events of every day of a period, plug-in dates included\n"
         "  export --format ics|rtf|txt|png|pdf|xlsx [--sets FILE...] [--dir DIR] [--ini FILE]\n"
         "         [--plugin FILE.ovd]... [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--today YYYY-MM-DD]\n"
         "         [--encoding utf8|ansi] [--page A4|A3] [--scale 1-4] --out FILE\n"
         "                      write the events of a period as an iCalendar file (.ics), as the dates\n"
         "                      list shows them in RTF or text (UTF-8, or ANSI with --encoding ansi),\n"
         "                      or the calendar of the period's first year as a picture (.png, --scale\n"
         "                      pixels per pixel), a wall calendar (.pdf on --page A4 or A3) or a\n"
         "                      spreadsheet (.xlsx)\n"
         "  import-ics FILE --into SET.pdt [--dry-run] [--time-zone ID]\n"
         "                      add the events of an iCalendar file to a personal set and list what\n"
         "                      could not be read or imported (exit code 1)\n"
         "  stats [--sets FILE...] [--dir DIR] [--ini FILE] --from YYYY-MM-DD --to YYYY-MM-DD\n"
         "        [--template T]\n"
         "                      the status bar's statistics of a range of days (by default its template)\n"
         "  month --year Y [--month M] [--ini FILE] [--first-weekday 1-7] [--week-numbering 0|1|2] "
         "[--per-month]\n"
         "                      print month blocks with week numbers; * marks weekend days\n"
         "  --version           print the version\n"
         "  --help              print this help\n";
}

/// Whether the command reads anything placed by the program's own path: a
/// settings file (--ini) places the folders beside the program. A listing of given
/// sets or of a dates folder only reads its files and writes its lines.
bool NeedsApplication(const QStringList& args)
{
  return args.value(0) != QLatin1String("events") || args.contains(QLatin1String("--ini"));
}

} // namespace

int main(int argc, char* argv[])
{
  // The arguments as the application object gives them: argv in the local 8-bit
  // encoding. The object itself (its event dispatcher, the locale set-up) is made
  // only for the commands that need it: it is a good part of a short run.
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  std::optional<QCoreApplication> app;
  if (NeedsApplication(args))
    app.emplace(argc, argv);
  // A listing of many years is a few hundred KiB, written in 64 KiB pieces: with
  // room for all of it in the pipe the program never waits for its reader.
  orv::WidenOutputPipe(fileno(stdout), 1 << 20);
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (args.isEmpty()) {
    PrintUsage(err);
    return orv::cli::kExitUsage;
  }
  const QString command = args.takeFirst();
  if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
      command == QLatin1String("help")) {
    PrintUsage(out);
    return orv::cli::kExitOk;
  }
  if (command == QLatin1String("--version")) {
    out << ORVANTA_DISPLAY_NAME " " ORVANTA_VERSION "\n";
    return orv::cli::kExitOk;
  }
  if (command == QLatin1String("check-set"))
    return orv::cli::RunCheckSet(args, out, err);
  if (command == QLatin1String("events"))
    return orv::cli::RunEvents(args, out, err);
  if (command == QLatin1String("export"))
    return orv::cli::RunExport(args, out, err);
  if (command == QLatin1String("import-ics"))
    return orv::cli::RunImportIcs(args, out, err);
  if (command == QLatin1String("stats"))
    return orv::cli::RunStats(args, out, err);
  if (command == QLatin1String("month"))
    return orv::cli::RunMonth(args, out, err);
  err << "orvanta-cli: unknown command \"" << command << "\" (see orvanta-cli --help)\n";
  return orv::cli::kExitUsage;
}
