#include "cli/commands.h"
#include "cli/exportlist.h"
#include "cli/exportoptions.h"
#include "cli/exporttool.h"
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
  const QString prefix = QStringLiteral("orvanta-cli export: ");
  QString error;
  const auto options = ParseExportOptions(args, error);
  if (!options) {
    err << prefix << error << "\n";
    return kExitUsage;
  }
  if (IsGuiExportFormat(options->format))
    return HandOverExport(ExportToolPath(), args, out, err);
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
