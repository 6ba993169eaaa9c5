// The status bar's statistics of a selected year: counted from the events
// container's results with a cold per-date cache (a full recompute), and again
// with the cache filled (a selection dragged over days already counted).

#include "syntheticsets.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "engine/selectionstats.h"
#include "support/alldates.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

const char16_t kDefault[] = u"%C days are selected from %B to %E: [[Weekdays - %X][, ][Weekends - %Z][, ]"
                            u"[Public holidays - %P][, ][Notes - %N].]";

void CountYear(benchmark::State& state, bool cold)
{
  // 8 countries of about 40 rules, one personal set of 300, one additional set of 100.
  QTemporaryDir dir;
  bench::WriteSyntheticSets(dir.path(), TSetType::Common, 8, 40);
  bench::WriteSyntheticSets(dir.path(), TSetType::Personal, 1, 300);
  bench::WriteSyntheticSets(dir.path(), TSetType::Extended, 1, 100);
  TContainerSettings settings;
  settings.displayedYear = 2025;
  settings.datesList.visible = false;
  settings.popupList.visible = false;
  auto owned = test::AllSetsSelected(dir.path(), 2025);
  const TEngineSettings engine = owned->Settings();
  TEventsContainer container(std::move(owned), settings, {}, {}, [] { return EncodeDate(2025, 6, 15); });
  container.Compute(2025, 1, TComputeMode::RecomputeAll);
  TEventsCountCache cache;
  QString text;
  for (auto _ : state) {
    if (cold)
      cache.Clear();
    text = SelectionStatusText(kDefault, EncodeDate(2025, 1, 1), EncodeDate(2025, 12, 31), cache, container,
                               engine);
    benchmark::DoNotOptimize(text);
  }
  state.SetLabel(text.toStdString());
}

void BM_SelectionYearCold(benchmark::State& state)
{
  CountYear(state, true);
}
BENCHMARK(BM_SelectionYearCold)->Name("Selection/year-cold-cache")->Unit(benchmark::kMicrosecond);

void BM_SelectionYearWarm(benchmark::State& state)
{
  CountYear(state, false);
}
BENCHMARK(BM_SelectionYearWarm)->Name("Selection/year-warm-cache")->Unit(benchmark::kMicrosecond);

} // namespace
