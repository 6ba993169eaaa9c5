#include "cli/commands.h"
#include "cli/setsource.h"

#include "engine/icalendarimport.h"
#include "engine/icalendarreader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace orv::cli {
namespace {

struct TImportOptions {
  QString file;
  QString into;
  QString zone; // empty: the system's
  bool dryRun = false;
};

std::optional<TImportOptions> ParseOptions(const QStringList& args, QString& error)
{
  TImportOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--into") || arg == QLatin1String("--time-zone")) {
      const auto value = TakeValue(args, i, error);
      if (!value)
        return std::nullopt;
      (arg == QLatin1String("--into") ? o.into : o.zone) = *value;
    } else if (arg == QLatin1String("--dry-run")) {
      o.dryRun = true;
    } else if (arg.startsWith(QLatin1String("--")) || !o.file.isEmpty()) {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    } else {
      o.file = arg;
    }
  }
  if (o.file.isEmpty()) {
    error = QStringLiteral("the .ics file to import is needed");
    return std::nullopt;
  }
  if (o.into.isEmpty()) {
    error = QStringLiteral("--into SET.pdt is needed");
    return std::nullopt;
  }
  if (QFileInfo(o.into).suffix().compare(QLatin1String("pdt"), Qt::CaseInsensitive) != 0) {
    error = QStringLiteral("--into takes a personal set (.pdt), not \"%1\"").arg(o.into);
    return std::nullopt;
  }
  return o;
}

QString SectionName(int kind)
{
  return QLatin1String(KindInfo(kind).section.data(), static_cast<qsizetype>(KindInfo(kind).section.size()));
}

} // namespace

int RunImportIcs(const QStringList& args, QTextStream& out, QTextStream& err)
{
  const QString prefix = QStringLiteral("orvanta-cli import-ics: ");
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << prefix << error << "\n";
    return kExitUsage;
  }
  const QTimeZone zone =
      options->zone.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(options->zone.toUtf8());
  if (!zone.isValid()) {
    err << prefix << "unknown time zone \"" << options->zone << "\"\n";
    return kExitUsage;
  }
  // Only the start of a file beyond the reader's limit is read.
  QFile file(options->file);
  if (!file.open(QIODevice::ReadOnly)) {
    err << prefix << "cannot read \"" << options->file << "\": " << file.errorString() << "\n";
    return kExitUsage;
  }
  const QByteArray bytes = file.read(kIcsMaxBytes + 1);
  const TImportPlan plan = PlanIcsImport(ReadICalendar(bytes, zone));
  auto set = SetForImport(options->into);
  if (!set) {
    err << prefix << "cannot read the set \"" << options->into << "\"\n";
    return kExitUsage;
  }
  const TMergeCount merged = MergeIntoSet(*set, plan, QDate::currentDate().year());

  for (const TImportItem& item : plan.items) {
    if (item.rules.empty())
      continue;
    out << "  " << item.what << "  ->";
    for (const TImportRule& r : item.rules)
      out << " [" << SectionName(r.kind) << "] " << r.key;
    out << "\n";
  }
  const int unsaid = plan.UnsaidCount();
  if (unsaid > 0) {
    out << "Not imported:\n";
    for (const TImportItem& item : plan.items)
      if (!item.unsaid.isEmpty())
        out << "  line " << item.line << ": " << item.what << ": " << item.unsaid << "\n";
  }
  if (!plan.fileProblems.empty()) {
    out << "Problems of the file:\n";
    for (const TIcsProblem& p : plan.fileProblems)
      out << "  line " << p.line << ": " << p.detail << "\n";
    if (plan.moreFileProblems > 0)
      out << "  and " << plan.moreFileProblems << " more\n";
  }
  out << plan.items.size() << " events: " << merged.added << " texts added, " << merged.present
      << " already in the set, " << unsaid << " not (fully) imported"
      << (options->dryRun ? " (dry run: the set is unchanged)" : "") << "\n";

  if (!options->dryRun && merged.added > 0) {
    if (SaveSetLines(*set, false, &error) != TSaveResult::Saved) {
      out.flush();
      err << prefix << "cannot write \"" << options->into << "\": " << error << "\n";
      return kExitUsage;
    }
  }
  out.flush();
  // Events that could not be said, or lines of the file that were passed over:
  // the import is incomplete and scripts must notice.
  const bool fileProblems = !plan.fileProblems.empty() || plan.moreFileProblems > 0;
  return unsaid > 0 || fileProblems ? kExitProblems : kExitOk;
}

} // namespace orv::cli
