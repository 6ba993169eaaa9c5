#include "cli/commands.h"
#include "cli/exportlist.h"
#include "cli/setsource.h"

#include "engine/dates.h"
#include "engine/eventkinds.h"
#include "engine/icalendarexport.h"
#include "settings/language.h"

#include <QDate>
#include <QDateTime>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace orv::cli {
namespace {

struct TExportOptions {
  TSetOptions sets;
  std::optional<TDateTime> from, to, today;
  QString format;
  QString out;
  QString encoding; // txt only: utf8 (the default) or ansi
};

/// The formats a date listing is exported to; ics, rtf and txt are written so far.
bool IsKnownFormat(const QString& format)
{
  static const QStringList kFormats{"xlsx", "rtf", "txt", "png", "pdf", "ics"};
  return kFormats.contains(format);
}

/// Parses the arguments; on a mistake returns nullopt with the reason in `error`.
std::optional<TExportOptions> ParseOptions(const QStringList& args, QString& error)
{
  TExportOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const TTaken taken = TakeSetOption(args, i, o.sets, error);
    if (taken == TTaken::Wrong)
      return std::nullopt;
    if (taken == TTaken::Yes)
      continue;
    std::optional<TDateTime>* date = arg == QLatin1String("--from")    ? &o.from
                                     : arg == QLatin1String("--to")    ? &o.to
                                     : arg == QLatin1String("--today") ? &o.today
                                                                       : nullptr;
    QString* text = arg == QLatin1String("--format")     ? &o.format
                    : arg == QLatin1String("--out")      ? &o.out
                    : arg == QLatin1String("--encoding") ? &o.encoding
                                                         : nullptr;
    if (date) {
      *date = TakeDate(args, i, error);
      if (!*date)
        return std::nullopt;
    } else if (text) {
      const auto value = TakeValue(args, i, error);
      if (!value)
        return std::nullopt;
      *text = *value;
    } else if (arg == QLatin1String("--plugin")) {
      const auto file = TakeValue(args, i, error);
      if (!file)
        return std::nullopt;
      o.sets.plugins << *file;
    } else {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    }
  }
  if (o.format.isEmpty()) {
    error = QStringLiteral("--format is needed (xlsx, rtf, txt, png, pdf or ics)");
    return std::nullopt;
  }
  if (!IsKnownFormat(o.format)) {
    error = QStringLiteral("--format takes xlsx, rtf, txt, png, pdf or ics, not \"%1\"").arg(o.format);
    return std::nullopt;
  }
  if (!o.encoding.isEmpty() && (o.format != QLatin1String("txt") || !TextFormatOfEncoding(o.encoding))) {
    error = QStringLiteral("--encoding takes ansi or utf8, with --format txt only");
    return std::nullopt;
  }
  if (o.format != QLatin1String("ics") && o.format != QLatin1String("rtf") &&
      o.format != QLatin1String("txt")) {
    error = QStringLiteral("format %1 is not available yet").arg(o.format);
    return std::nullopt;
  }
  if (o.out.isEmpty()) {
    error = QStringLiteral("--out FILE is needed");
    return std::nullopt;
  }
  if (!CheckSetOptions(o.sets, error))
    return std::nullopt;
  return o;
}

/// The English name of a kind: the categories of an exported file read the same
/// whatever language the program shows.
QString KindName(const TLanguage& english, int kind)
{
  if (kind >= 0 && kind < english.KindNames().size())
    return english.KindNames()[kind];
  if (kind == ekWorkingDayMove)
    return QStringLiteral("Working day");
  return kind == ekDayOffMove ? QStringLiteral("Day off") : QString();
}

/// The occurrences of [from, to] as an iCalendar file.
QByteArray IcsBytes(TDates& dates, TDateTime from, TDateTime to);

} // namespace

int RunExport(const QStringList& args, QTextStream& out, QTextStream& err)
{
  Q_UNUSED(out);
  const QString prefix = QStringLiteral("orvanta-cli export: ");
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << prefix << error << "\n";
    return kExitUsage;
  }
  // The period defaults as the events command's does: the current year.
  const auto [today, from, to] = ListingPeriod(options->today, options->from, options->to);
  if (to < from) {
    err << prefix << "the period ends before it starts\n";
    return kExitUsage;
  }

  TLoadedSets loaded;
  if (!LoadSets(options->sets, today, YearOf(from), false, prefix, err, loaded))
    return kExitUsage;
  TDates& dates = *loaded.dates;

  QByteArray bytes;
  if (options->format == QLatin1String("rtf"))
    bytes = DatesListExportBytes(loaded, from, to, TDatesListFormat::Rtf);
  else if (options->format == QLatin1String("txt"))
    bytes = DatesListExportBytes(loaded, from, to, *TextFormatOfEncoding(options->encoding));
  else
    bytes = IcsBytes(dates, from, to);
  QSaveFile file(options->out);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    err << prefix << "cannot write \"" << options->out << "\": " << file.errorString() << "\n";
    return kExitUsage;
  }
  err.flush();
  // A set that could not be read leaves the file incomplete: scripts must notice.
  return loaded.failedSets > 0 ? kExitProblems : kExitOk;
}

namespace {

QByteArray IcsBytes(TDates& dates, TDateTime from, TDateTime to)
{
  const TLanguage english;
  // The same days as the events command lists.
  std::vector<TIcsOccurrence> occurrences;
  WalkListedDays(dates, from, to, [&](int, TDateTime d, const std::vector<TEventRecord>& day) {
    for (const TEventRecord& r : day) {
      const int kind = KindOfDayTypeFlag(r.dayType).value_or(-1);
      if (kind == ekCurrentDate)
        continue;
      occurrences.push_back({d, kind, r.text, KindName(english, kind)});
    }
  });

  return WriteICalendar(occurrences, QDateTime::currentDateTimeUtc());
}

} // namespace

} // namespace orv::cli
