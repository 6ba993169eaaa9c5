// A year step in the program: the real main window, offscreen, with ten shipped
// sets selected, goes to the next year by PgDn on the calendar and is timed until
// the calendar's paint has finished: the year computed again, the dates list
// refilled and the calendar repainted. Target: under 16 ms, one 60 Hz frame.

#include "benchapp.h"

#include "mainwin/mainwindow.h" // the main window

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orv;

const char* const kSets[] = {"United Kingdom.cdt",  "Ireland.cdt",           "United States.cdt",
                             "Canada.cdt",          "Germany (English).cdt", "France (English).cdt",
                             "Spain (English).cdt", "Italy (English).cdt",   "Japan (English).cdt",
                             "Seasons.edt"};

/// Copies the files of a folder, dated a day back like files installed earlier.
bool CopyFolder(const QString& from, const QString& to)
{
  if (!QDir().mkpath(to))
    return false;
  const QDateTime installed = QDateTime::currentDateTime().addDays(-1);
  for (const QString& name : QDir(from).entryList(QDir::Files)) {
    QFile copy(to + u'/' + name);
    if (!QFile::copy(from + u'/' + name, copy.fileName()) || !copy.open(QIODevice::ReadWrite) ||
        !copy.setFileTime(installed, QFileDevice::FileModificationTime))
      return false;
  }
  return true;
}

/// A program folder of its own: the shipped data folders and a settings file that
/// selects the ten sets and has no first run left.
class TProgramFolder {
public:
  TProgramFolder()
  {
    const QString bin = QStringLiteral(ORVANTA_BIN_DIR);
    m_ok = m_dir.isValid();
    for (const char* folder : {"Dates", "Scheme", "Language"})
      m_ok = m_ok && CopyFolder(bin + u'/' + QLatin1String(folder), Path() + u'/' + QLatin1String(folder));
    QByteArray ini =
        "\xEF\xBB\xBF[FileInfo]\r\nEncoding=UTF-8\r\n[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\n";
    QByteArray extended = "[ExtendedDatesSelected]\r\n";
    for (const char* set : kSets)
      (QByteArray(set).endsWith(".edt") ? extended : ini) += QByteArray(set) + "=1\r\n";
    QFile file(Path() + QStringLiteral("/orvanta.ini"));
    m_ok =
        m_ok && file.open(QIODevice::WriteOnly) && file.write(ini + extended) == ini.size() + extended.size();
  }
  [[nodiscard]] bool Ok() const { return m_ok; }
  [[nodiscard]] QString Path() const { return m_dir.path(); }

private:
  QTemporaryDir m_dir;
  bool m_ok = false;
};

/// Counts the paints of a widget.
class TPaintCounter : public QObject {
public:
  int paints = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Paint)
      ++paints;
    return QObject::eventFilter(watched, event);
  }
};

void BM_NavigateNextYear(benchmark::State& state)
{
  bench::App();
  const TProgramFolder folder;
  if (!folder.Ok()) {
    state.SkipWithError("cannot make the program folder");
    return;
  }
  TMainEnvironment env;
  env.exePath = folder.Path() + QStringLiteral("/orvanta");
  TSettingsEnvironment settings;
  settings.workArea = QRect(0, 0, 1600, 900);
  settings.driveFacts = TDriveFacts{.runsFromFixedDrive = true, .readOnlyMedia = false};
  settings.documentsFolder = folder.Path() + QStringLiteral("/Documents");
  settings.autostartFolder = folder.Path() + QStringLiteral("/autostart");
  settings.changeCurrentDirectory = false;
  settings.syncAutostartEntry = false;
  settings.saveAtExit = false;
  env.settings = settings;
  env.clock = [] { return QDate(2026, 3, 5); };
  env.showMessage = [](const QString&) {};
  auto window = std::make_unique<TfmMain>(std::move(env));
  window->setGeometry(0, 0, 1600, 900);
  window->show();
  auto* grid = window->findChild<QAbstractScrollArea*>(QStringLiteral("dgrCalendarGrid"));
  if (!grid) {
    state.SkipWithError("no calendar grid");
    return;
  }
  TPaintCounter counter;
  grid->viewport()->installEventFilter(&counter);
  // Shown and painted once before the first step.
  QElapsedTimer wait;
  wait.start();
  while (counter.paints == 0 && wait.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 10);

  // The keys go to the focused control of the active window.
  QApplication::setActiveWindow(window.get());
  grid->setFocus();
  QApplication::processEvents();

  std::vector<double> times;
  for (auto _ : state) {
    const int before = counter.paints;
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(grid, &release);
    while (counter.paints == before && timer.elapsed() < 5000)
      QApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (counter.paints == before) {
      const std::string why = "the calendar was not painted after PgDn (year " +
                              std::to_string(window->Settings().Year()) + ", " + std::to_string(before) +
                              " paints before, visible " + std::to_string(grid->viewport()->isVisible()) +
                              ")";
      state.SkipWithError(why.c_str());
      break;
    }
    times.push_back(ms);
    state.SetIterationTime(ms / 1000.0);
  }
  if (!times.empty()) {
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
  }
  state.counters["year"] = window->Settings().Year();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// A fixed number of steps keeps the years realistic (2027 to 2126).
BENCHMARK(BM_NavigateNextYear)
    ->Name("Navigate/next-year")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(100);

} // namespace
