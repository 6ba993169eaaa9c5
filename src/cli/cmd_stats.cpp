#include "cli/commands.h"
#include "cli/setsource.h"

#include "engine/eventscontainer.h"
#include "engine/selectionstats.h"
#include "settings/containersettingsfrom.h"
#include "settings/enginesettingsfrom.h"

#include <optional>

namespace orv::cli {
namespace {

struct TStatsOptions {
  TSetOptions sets;
  std::optional<TDateTime> from, to;
  std::optional<QString> tmpl;
};

std::optional<TStatsOptions> ParseOptions(const QStringList& args, QString& error)
{
  TStatsOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const TTaken taken = TakeSetOption(args, i, o.sets, error);
    if (taken == TTaken::Wrong)
      return std::nullopt;
    if (taken == TTaken::Yes)
      continue;
    if (arg == QLatin1String("--from") || arg == QLatin1String("--to")) {
      std::optional<TDateTime>& date = arg == QLatin1String("--from") ? o.from : o.to;
      date = TakeDate(args, i, error);
      if (!date)
        return std::nullopt;
    } else if (arg == QLatin1String("--template")) {
      // Taken as it stands, even when it begins with "--" or is empty.
      if (i + 1 >= args.size()) {
        error = QStringLiteral("--template needs a value");
        return std::nullopt;
      }
      o.tmpl = args[++i];
    } else {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    }
  }
  if (!CheckSetOptions(o.sets, error))
    return std::nullopt;
  if (!o.from || !o.to) {
    error = QStringLiteral("give the range with --from YYYY-MM-DD and --to YYYY-MM-DD");
    return std::nullopt;
  }
  return o;
}

} // namespace

int RunStats(const QStringList& args, QTextStream& out, QTextStream& err)
{
  const QString prefix = QStringLiteral("orvanta-cli stats: ");
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << prefix << error << "\n";
    return kExitUsage;
  }
  // As in the status bar, the range may be given in either order.
  const TDateTime first = std::min(*options->from, *options->to);
  const TDateTime last = std::max(*options->from, *options->to);

  // "Today" only decides which day the current-date kind marks, and that kind has
  // no token: the first day of the range keeps the output independent of the clock.
  TLoadedSets loaded;
  if (!LoadSets(options->sets, first, YearOf(first), true, prefix, err, loaded))
    return kExitUsage;
  TDates* dates = loaded.dates.get();
  const int failedSets = loaded.failedSets;
  const QString tmpl = options->tmpl     ? *options->tmpl
                       : loaded.settings ? StatusBarTemplateFrom(*loaded.settings, *loaded.language)
                                         : loaded.language->Text(u"StatusBarFormat", u"1_0");

  TContainerSettings containerSettings =
      loaded.settings ? ContainerSettingsFrom(*loaded.settings) : TContainerSettings{};
  // Only the range itself is wanted: no dates-list periods around today.
  containerSettings.viewMode = vmYearly;
  containerSettings.datesList.visible = containerSettings.popupList.visible = false;
  TEventsContainer events(std::move(loaded.dates), containerSettings, {}, {}, [first] { return first; });
  if (ComputeSelectedPeriod(events, *dates, first, last, YearOf(first)) == -1) {
    err << prefix << "the computation was cancelled\n";
    return kExitProblems;
  }
  TEventsCountCache cache;
  out << SelectionStatusText(tmpl, first, last, cache, events, dates->Settings()) << "\n";
  out.flush();
  err.flush();
  return failedSets > 0 ? kExitProblems : kExitOk;
}

} // namespace orv::cli
