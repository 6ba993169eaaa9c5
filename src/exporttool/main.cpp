// orvanta-export: writes the calendar of a year as a PNG picture, a PDF wall
// calendar or a spreadsheet (.xlsx), with the arguments of `orvanta-cli export`,
// which starts it for those formats. Without a display it paints offscreen.

#include "cli/commands.h"
#include "cli/exportoptions.h"
#include "cli/setsource.h"
#include "engine/eventscontainer.h"
#include "export/calendarpicture.h"
#include "export/viewsheet.h"
#include "export/wallcalendarpdf.h"
#include "platform/gui/drawgrid.h"
#include "settings/containersettingsfrom.h"
#include "settings/messagetext.h"
#include "settings/settings.h"
#include "views/calendargridyearly.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

using namespace orv;
using namespace orv::cli;

const QString kPrefix = QStringLiteral("orvanta-export: ");

/// The settings of --ini, or the built-in ones (nothing read, nothing written).
std::unique_ptr<TSettings> DefaultSettings(TDateTime today, QTextStream& err)
{
  const QTemporaryDir empty;
  TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
  env.today = today;
  env.loadPlugins = false; // the dates already have the plug-ins of --plugin
  env.messages = [&err](const TSettingsMessage& m) { err << kPrefix << MessageText(nullptr, m) << "\n"; };
  return std::make_unique<TSettings>(QCoreApplication::applicationFilePath(),
                                     QDir(empty.path()).filePath(QStringLiteral("none.ini")), env);
}

int Export(const QStringList& args, QTextStream& err)
{
  QString error;
  const auto options = ParseExportOptions(args, error);
  if (!options) {
    err << kPrefix << error << "\n";
    return kExitUsage;
  }
  if (!IsGuiExportFormat(options->format)) {
    err << kPrefix << "format " << options->format << " is written by orvanta-cli export\n";
    return kExitUsage;
  }
  // The year shown is that of the period's start: --from, else today's year.
  const auto [today, from, to] = ListingPeriod(options->today, options->from, options->to);
  if (to < from) {
    err << kPrefix << "the period ends before it starts\n";
    return kExitUsage;
  }
  const int year = YearOf(from);

  TLoadedSets loaded;
  if (!LoadSets(options->sets, today, year, true, kPrefix, err, loaded))
    return kExitUsage;
  std::unique_ptr<TSettings> ownSettings;
  if (!loaded.settings)
    ownSettings = DefaultSettings(today, err);
  TSettings& settings = loaded.settings ? *loaded.settings : *ownSettings;
  settings.SetYear(year);
  // No window to fit the cells into: the stored sizes.
  settings.CalendarGrid().cellsSizeAutoFit = false;
  TContainerSettings containerSettings = ContainerSettingsFrom(settings);
  containerSettings.displayedYear = year;
  TEventsContainer events(std::move(loaded.dates), containerSettings);

  bool written = false;
  if (options->format == QLatin1String("xlsx")) {
    // The yearly view of the year, as the Export page writes the shown calendar;
    // the days' comments come from the computed events.
    events.Compute(year, MonthOf(from), TComputeMode::RecomputeAll);
    const TSheetResult result = WriteCalendarSheet(settings, *loaded.language, events,
                                                   TSheetPeriod{year, MonthOf(from), false}, options->out);
    written = result == TSheetResult::Written;
    if (!written)
      error = result == TSheetResult::NoWriter ? QStringLiteral("no workbook could be made")
                                               : QStringLiteral("the workbook could not be saved");
  } else if (options->format == QLatin1String("pdf")) {
    written = SaveWallCalendarPdf(settings, *loaded.language, events, year,
                                  options->page == QLatin1String("A3") ? TPaperSize::A3 : TPaperSize::A4,
                                  options->out, error);
  } else {
    TDrawGrid grid;
    TCalendarGridYearly view(grid, settings, *loaded.language, events);
    written = SaveCalendarPicture(view, options->out, TPictureFormat::Png, options->scale, error);
  }
  if (!written) {
    err << kPrefix << "cannot write \"" << options->out << "\": " << error << "\n";
    return kExitUsage;
  }
  // A set that could not be read leaves the picture without its days: scripts must notice.
  return loaded.failedSets > 0 ? kExitProblems : kExitOk;
}

} // namespace

int main(int argc, char* argv[])
{
  // A command-line tool paints into files: without a display it needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  args.removeFirst();
  QTextStream err(stderr);
  const int code = Export(args, err);
  err.flush();
  return code;
}
