// The date engine under realistic and heavy loads: a whole year computed by the
// events container, two hundred years of one country, and orvanta-cli as a
// process next to the Qt Core floor. Each reports the peak resident memory of the
// process it measures as a counter.

#include "processrun.h"
#include "syntheticsets.h"

#include "cli/commands.h"
#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "support/alldates.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace orv;

double PeakRssMb()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

struct TLoad {
  int commonSets, commonRules, personalSets, personalRules, extendedSets, extendedRules;
};

/// A dates folder with the load's sets, every one selected.
class TSyntheticFolder {
public:
  explicit TSyntheticFolder(const TLoad& load)
  {
    bench::WriteSyntheticSets(m_dir.path(), TSetType::Common, load.commonSets, load.commonRules);
    bench::WriteSyntheticSets(m_dir.path(), TSetType::Personal, load.personalSets, load.personalRules);
    bench::WriteSyntheticSets(m_dir.path(), TSetType::Extended, load.extendedSets, load.extendedRules);
  }
  [[nodiscard]] QString Path() const { return m_dir.path(); }

private:
  QTemporaryDir m_dir;
};

/// Compute mode 0 of the calendar's year: every day of it evaluated again.
void ComputeYear(benchmark::State& state, const TLoad& load)
{
  const TSyntheticFolder folder(load);
  TContainerSettings settings;
  settings.displayedYear = 2025;
  settings.datesList.visible = false;
  settings.popupList.visible = false;
  TEventsContainer container(test::AllSetsSelected(folder.Path(), 2025), settings, {}, {},
                             [] { return EncodeDate(2025, 6, 15); });
  std::size_t occurrences = 0;
  for (auto _ : state) {
    container.Compute(2025, 1, TComputeMode::RecomputeAll);
    occurrences = 0;
    for (const TDateRange& range : container.Ranges())
      for (const auto& [date, list] : range.events)
        occurrences += list.size();
  }
  state.counters["occurrences"] = static_cast<double>(occurrences);
  state.counters["peak_rss_MB"] = PeakRssMb();
}

void BM_YearRealistic(benchmark::State& state)
{
  // 8 countries of about 40 rules, one personal set of 300, one additional set of 100.
  ComputeYear(state, {8, 40, 1, 300, 1, 100});
}
BENCHMARK(BM_YearRealistic)->Name("Year/realistic")->Unit(benchmark::kMillisecond);

void BM_YearHeavy(benchmark::State& state)
{
  ComputeYear(state, {60, 200, 5, 2000, 0, 0});
}
BENCHMARK(BM_YearHeavy)->Name("Year/heavy")->Unit(benchmark::kMillisecond);

void BM_OneCountry200Years(benchmark::State& state)
{
  const TSyntheticFolder folder({1, 40, 0, 0, 0, 0});
  auto dates = test::AllSetsSelected(folder.Path(), 1900);
  std::vector<TEventRecord> day;
  std::size_t occurrences = 0;
  for (auto _ : state) {
    occurrences = 0;
    for (int year = 1900; year <= 2099; ++year) {
      // Each year as the displayed one: movable rules instantiated for it.
      dates->Settings().displayedYear = year;
      dates->ReloadSelected();
      // One run per year, as orvanta-cli and the events container evaluate.
      const TEvaluationRun run(*dates);
      for (TDateTime d = EncodeDate(year, 1, 1); d <= EncodeDate(year, 12, 31); ++d) {
        day.clear();
        dates->EventsOfDate(d, day);
        occurrences += day.size();
      }
    }
  }
  state.counters["occurrences"] = static_cast<double>(occurrences);
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_OneCountry200Years)->Name("Range/one-country-200-years")->Unit(benchmark::kMillisecond);

/// What orvanta-cli does for 200 years of a shipped country, in this process: the
/// set loaded, every year made and evaluated, the lines formatted and written (to
/// /dev/null). The process benchmarks add the start-up on top of this.
void BM_Germany200YearsListing(benchmark::State& state)
{
  QFile sink(QStringLiteral("/dev/null"));
  if (!sink.open(QIODevice::WriteOnly)) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  QTextStream out(&sink);
  QString errors;
  QTextStream err(&errors);
  const QStringList args = {QStringLiteral("--sets"),   QStringLiteral(ORVANTA_BIN_DIR "/Dates/Germany.cdt"),
                            QStringLiteral("--from"),   QStringLiteral("1900-01-01"),
                            QStringLiteral("--to"),     QStringLiteral("2099-12-31"),
                            QStringLiteral("--format"), QStringLiteral("tsv")};
  for (auto _ : state)
    if (cli::RunEvents(args, out, err) != cli::kExitOk || !errors.isEmpty()) {
      state.SkipWithError("orvanta-cli events failed");
      return;
    }
  state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_Germany200YearsListing)->Name("Range/germany-200-years-listing")->Unit(benchmark::kMillisecond);

/// orvanta-cli of this build, or the one named by ORVANTA_BENCH_CLI (to run an
/// older build's program through the same measurement).
std::string CliProgram()
{
  const QByteArray other = qgetenv("ORVANTA_BENCH_CLI");
  return other.isEmpty() ? std::string(ORVANTA_BIN_DIR "/orvanta-cli") : other.toStdString();
}

/// The whole process: start orvanta-cli, list a year of a 300-rule set into a
/// file; run in turn with the Qt Core floor.
void BM_EventsProcess(benchmark::State& state)
{
  QTemporaryDir dir;
  bench::WriteSyntheticSets(dir.path(), TSetType::Personal, 1, 300);
  const std::string out = QDir(dir.path()).filePath("out.tsv").toStdString();
  bench::RunAgainstFloor(state,
                         {CliProgram(), "events", "--sets",
                          QDir(dir.path()).filePath("set0.pdt").toStdString(), "--from", "2025-01-01", "--to",
                          "2025-12-31", "--today", "2025-06-15", "--format", "tsv"},
                         out);
}
BENCHMARK(BM_EventsProcess)
    ->Name("Process/events-cli-300-rules")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

/// One day of one shipped country: start-up, loading and printing, next to nothing
/// evaluated.
void BM_EventsProcessOneDay(benchmark::State& state)
{
  QTemporaryDir dir;
  bench::RunAgainstFloor(state,
                         {CliProgram(), "events", "--sets", ORVANTA_BIN_DIR "/Dates/Germany.cdt", "--from",
                          "2026-01-01", "--to", "2026-01-01", "--today", "2026-06-15", "--format", "tsv"},
                         QDir(dir.path()).filePath("out.tsv").toStdString());
}
BENCHMARK(BM_EventsProcessOneDay)
    ->Name("Process/events-cli-one-day")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

/// The floor against itself: how far two runs of the same program differ here.
void BM_FloorProcess(benchmark::State& state)
{
  QTemporaryDir dir;
  bench::RunAgainstFloor(state, {bench::FloorProgram()}, QDir(dir.path()).filePath("out.txt").toStdString());
}
BENCHMARK(BM_FloorProcess)
    ->Name("Process/floor-qtcore-one-line")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
