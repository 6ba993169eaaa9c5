// The spreadsheet export of a whole year: three months per column with grid lines,
// every day carrying a personal event and a note, so every day cell gets a frame
// and a comment of two lines. Read from the view, written as .xlsx and saved over
// the previous file. Target: under 250 ms per export. Most of it is the file
// system's (the workbook's temporary files, the zip, the atomic save): the
// processor's share is below 20 ms.

#include "benchapp.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "export/viewsheet.h"
#include "platform/gui/drawgrid.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "views/calendargridyearly.h"

#include "syntheticsets.h"
#include <QDir>

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using namespace orv;

constexpr int kYear = 2024;

void BM_YearlySheetExport(benchmark::State& state)
{
  bench::App();
  QTemporaryDir dir;
  QDir().mkpath(dir.path() + QStringLiteral("/Dates"));
  bench::WriteEveryDaySet(dir.path() + QStringLiteral("/Dates/Every day.pdt"), kYear);

  TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
  env.today = EncodeDate(kYear, 6, 15);
  TSettings settings(dir.path() + QStringLiteral("/orvanta"), env);
  settings.SetYear(kYear);
  settings.Calendar().monthsInCol = 3;
  settings.CalendarGrid().gridWidth = 1;
  settings.Export().excelDatesAsComments = true;
  settings.SelectedSets(TSetType::Personal) = QStringList{QStringLiteral("Every day.pdt")};
  TLanguage language;

  TEngineSettings engine = EngineSettingsFrom(settings, language);
  engine.today = settings.Today();
  engine.displayedYear = kYear;
  TCatalogueSource source{.datesFolder = dir.path() + QStringLiteral("/Dates"),
                          .isSelected = [](TSetType, const QString&) { return true; }};
  auto dates = std::make_unique<TDates>(engine, source);
  TDates* datesPtr = dates.get();
  TEventsContainer events(std::move(dates), TContainerSettings{.displayedYear = kYear});
  datesPtr->Rescan(true, false);
  events.Compute(kYear, 1, TComputeMode::RecomputeAll);

  TDrawGrid grid;
  TCalendarGridYearly view(grid, settings, language, events);
  const TCalendarSheet sheet = CalendarSheetOf(view, SheetOptionsOf(settings, vmYearly));
  const auto comments = std::count_if(sheet.cells.begin(), sheet.cells.end(),
                                      [](const TSheetCell& c) { return !c.comment.isEmpty(); });
  if (comments != 366) {
    state.SkipWithError("the days carry no events: the set did not load");
    return;
  }
  const QString path = dir.path() + QStringLiteral("/year.xlsx");
  for (auto _ : state) {
    if (WriteCalendarSheet(view, path) != TSheetResult::Written) {
      state.SkipWithError("the sheet was not written");
      return;
    }
  }
  state.counters["cells"] = static_cast<double>(sheet.cells.size());
  state.counters["bytes"] = static_cast<double>(QFile(path).size());
}
BENCHMARK(BM_YearlySheetExport)->Unit(benchmark::kMillisecond);

} // namespace
