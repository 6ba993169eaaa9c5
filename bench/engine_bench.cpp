// The date engine under realistic and heavy loads: a whole year computed by the
// events container, two hundred years of one country, and orvanta-cli as a
// process. Each reports the process's peak resident memory as a counter.

#include "syntheticsets.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"

#include <QDir>
#include <QProcess>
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

std::unique_ptr<TDates> LoadedDates(const QString& folder, int year)
{
  TEngineSettings settings;
  settings.displayedYear = year;
  settings.today = EncodeDate(year, 6, 15);
  auto dates = std::make_unique<TDates>(settings, TCatalogueSource{folder, [](TSetType, const QString&) { return true; }});
  dates->Rescan(true, false);
  return dates;
}

/// Compute mode 0 of the calendar's year: every day of it evaluated again.
void ComputeYear(benchmark::State& state, const TLoad& load)
{
  const TSyntheticFolder folder(load);
  TContainerSettings settings;
  settings.displayedYear = 2025;
  settings.datesList.visible = false;
  settings.popupList.visible = false;
  TEventsContainer container(LoadedDates(folder.Path(), 2025), settings, {}, {},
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
  auto dates = LoadedDates(folder.Path(), 1900);
  std::vector<TEventRecord> day;
  std::size_t occurrences = 0;
  for (auto _ : state) {
    occurrences = 0;
    for (int year = 1900; year <= 2099; ++year) {
      // Each year as the displayed one: movable rules instantiated for it.
      dates->Settings().displayedYear = year;
      dates->ReloadSelected();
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

/// The whole process: start orvanta-cli, list a year of a 300-rule set into a file.
void BM_EventsProcess(benchmark::State& state)
{
  QTemporaryDir dir;
  bench::WriteSyntheticSets(dir.path(), TSetType::Personal, 1, 300);
  const QString cli = QStringLiteral(ORVANTA_BIN_DIR "/orvanta-cli");
  const QStringList args{QStringLiteral("events"), QStringLiteral("--sets"), QDir(dir.path()).filePath("set0.pdt"),
                         QStringLiteral("--from"), QStringLiteral("2025-01-01"), QStringLiteral("--to"),
                         QStringLiteral("2025-12-31"), QStringLiteral("--today"), QStringLiteral("2025-06-15"),
                         QStringLiteral("--format"), QStringLiteral("tsv")};
  for (auto _ : state) {
    QProcess process;
    process.setStandardOutputFile(QDir(dir.path()).filePath("out.tsv"));
    process.start(cli, args);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
      state.SkipWithError("orvanta-cli events failed");
      break;
    }
  }
}
BENCHMARK(BM_EventsProcess)->Name("Process/events-cli-300-rules")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
