// One full paint of the yearly calendar: three months per column on a 1600 x 900
// grid, every day carrying a personal event and a note, rendered through the draw
// grid's own paint path into an image. Target: under 8 ms per paint.

#include "benchapp.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "platform/gui/drawgrid.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "views/calendargridyearly.h"
#include "views/monthgrid.h"

#include "syntheticsets.h"
#include <QApplication>
#include <QDir>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orv;

constexpr int kYear = 2024;

using bench::App;

void BM_YearlyCalendarFullPaint(benchmark::State& state)
{
  App();
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/orvanta");
  QDir().mkpath(dir.path() + QStringLiteral("/Dates"));
  bench::WriteEveryDaySet(dir.path() + QStringLiteral("/Dates/Every day.pdt"), kYear);

  TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
  env.today = EncodeDate(kYear, 6, 15);
  env.workArea = QRect(0, 0, 1600, 900);
  TSettings settings(program, env);
  settings.SetYear(kYear);
  settings.Calendar().monthsInCol = 3;
  settings.CalendarGrid().cellsSizeAutoFit = true;
  settings.CalendarGrid().gridWidth = 1;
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
  grid.setFrameShape(QFrame::NoFrame);
  grid.resize(1600, 900);
  TCalendarGridYearly view(grid, settings, language, events);
  view.FitToClient();

  const auto* january = view.MonthGrid(0);
  if ((january->Day(1, 0).DayFlags() & (256 | 512)) != (256 | 512)) {
    state.SkipWithError("the days carry no events: the set did not load");
    return;
  }
  QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    grid.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["cells"] = grid.ColCount() * grid.RowCount();
}
BENCHMARK(BM_YearlyCalendarFullPaint)->Unit(benchmark::kMillisecond);

} // namespace
