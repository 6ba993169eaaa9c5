#include "cli/byteoutput.h"
#include "cli/commands.h"

#include "engine/dates.h"
#include "settings/enginesettingsfrom.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/messagetext.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <optional>

namespace orv::cli {
namespace {

struct TEventsOptions {
  QStringList sets;
  QString dir;
  QString ini;
  std::optional<TDateTime> from, to, today;
  bool tsv = false;
};

std::optional<TDateTime> ParseIsoDate(const QString& text)
{
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (!date.isValid() || text.size() != 10)
    return std::nullopt;
  return TryEncodeDate(date.year(), date.month(), date.day());
}

/// The dates of one year as "YYYY-MM-DD", by their place in the year: the year's
/// digits are written once, a day's month and day come from the month starts.
class TIsoDates {
public:
  static constexpr int kLength = 10;
  explicit TIsoDates(int year) // [1, 9999]
      : m_leap(IsLeapYear(year))
      , m_firstSerial(DayNumber(EncodeDate(year, 1, 1)))
  {
    for (int i = 3; i >= 0; --i, year /= 10)
      m_year[i] = static_cast<char>('0' + year % 10);
  }
  /// Writes the kLength characters of day `date` (a whole day of the year) at `out`.
  void WriteTo(TDateTime date, char* out) const noexcept
  {
    // Days before the first of each month, in a common year; from March one more in a leap year.
    static constexpr int kStarts[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    const int index = DayNumber(date) - m_firstSerial; // [0, 365]
    int month = 1;
    const auto start = [this](int m) { return kStarts[m - 1] + (m_leap && m > 2 ? 1 : 0); };
    while (month < 12 && index >= start(month + 1))
      ++month;
    const int day = index - start(month) + 1;
    std::memcpy(out, m_year, 4);
    out[4] = '-';
    out[5] = static_cast<char>('0' + month / 10);
    out[6] = static_cast<char>('0' + month % 10);
    out[7] = '-';
    out[8] = static_cast<char>('0' + day / 10);
    out[9] = static_cast<char>('0' + day % 10);
  }

private:
  bool m_leap;
  int m_firstSerial;
  char m_year[4] = {};
};

/// Parses the arguments; on a mistake returns nullopt with the reason in `error`.
std::optional<TEventsOptions> ParseOptions(const QStringList& args, QString& error)
{
  TEventsOptions o;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    const auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
        error = arg + QStringLiteral(" needs a value");
        return std::nullopt;
      }
      return args[++i];
    };
    const auto date = [&](std::optional<TDateTime>& target) {
      const auto text = value();
      if (!text)
        return false;
      target = ParseIsoDate(*text);
      if (!target)
        error = QStringLiteral("%1: \"%2\" is not a date YYYY-MM-DD of the years 1 to 9999").arg(arg, *text);
      return target.has_value();
    };
    if (arg == QLatin1String("--sets")) {
      while (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
        o.sets << args[++i];
      if (o.sets.isEmpty()) {
        error = QStringLiteral("--sets needs at least one file");
        return std::nullopt;
      }
    } else if (arg == QLatin1String("--dir") || arg == QLatin1String("--ini")) {
      const auto text = value();
      if (!text)
        return std::nullopt;
      (arg == QLatin1String("--dir") ? o.dir : o.ini) = *text;
    } else if (arg == QLatin1String("--from")) {
      if (!date(o.from))
        return std::nullopt;
    } else if (arg == QLatin1String("--to")) {
      if (!date(o.to))
        return std::nullopt;
    } else if (arg == QLatin1String("--today")) {
      if (!date(o.today))
        return std::nullopt;
    } else if (arg == QLatin1String("--format")) {
      const auto text = value();
      if (!text)
        return std::nullopt;
      if (*text != QLatin1String("text") && *text != QLatin1String("tsv")) {
        error = QStringLiteral("--format takes text or tsv");
        return std::nullopt;
      }
      o.tsv = *text == QLatin1String("tsv");
    } else {
      error = QStringLiteral("unknown argument \"%1\"").arg(arg);
      return std::nullopt;
    }
  }
  if (o.sets.isEmpty() && o.dir.isEmpty() && o.ini.isEmpty()) {
    error = QStringLiteral(
        "give the sets with --sets FILE..., a dates folder with --dir, or a settings file with --ini");
    return std::nullopt;
  }
  if (!o.sets.isEmpty() && !o.dir.isEmpty()) {
    error = QStringLiteral("--sets and --dir exclude each other");
    return std::nullopt;
  }
  return o;
}

} // namespace

int RunEvents(const QStringList& args, QTextStream& out, QTextStream& err)
{
  QString error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << "orvanta-cli events: " << error << "\n";
    return kExitUsage;
  }
  // The system's date is read once, and only when no --today is given: three
  // readings could straddle midnight.
  const TDateTime today = options->today ? *options->today : [] {
    const QDate current = QDate::currentDate();
    return EncodeDate(current.year(), current.month(), current.day());
  }();
  const int todayYear = YearOf(today);
  const TDateTime from = options->from.value_or(EncodeDate(todayYear, 1, 1));
  const TDateTime to =
      options->to.value_or(EncodeDate(YearOf(from) > todayYear ? YearOf(from) : todayYear, 12, 31));
  if (to < from) {
    err << "orvanta-cli events: the period ends before it starts\n";
    return kExitUsage;
  }

  // The settings and language of --ini, or the built-in defaults. A run of --sets
  // in TSV reads neither a settings nor a language file and needs no interface
  // texts: the language (built-in texts) is made only when something shows them.
  TEngineSettings engineSettings;
  std::unique_ptr<TSettings> settings;
  std::optional<TLanguage> language;
  if (!options->tsv)
    language.emplace();
  if (!options->ini.isEmpty()) {
    if (!QFileInfo::exists(options->ini)) {
      err << "orvanta-cli events: " << options->ini << ": no such settings file\n";
      return kExitUsage;
    }
    TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
    env.today = today;
    env.messages = [&err, &language](const TSettingsMessage& m) {
      err << MessageText(language ? &*language : nullptr, m) << "\n";
    };
    settings =
        std::make_unique<TSettings>(ProgramPath(QFileInfo(options->ini).absolutePath()), options->ini, env);
    if (!language)
      language.emplace();
    language->LoadLanguage(FindLanguageByFile(settings->Languages(), settings->Files().languageFileName));
    engineSettings = EngineSettingsFrom(*settings, *language);
  }
  engineSettings.today = today;
  engineSettings.displayedYear = YearOf(from);

  // Messages of the catalogue go to standard error; the other sets still load.
  TCatalogueSource source;
  if (!options->dir.isEmpty() || options->sets.isEmpty()) {
    source.datesFolder = !options->dir.isEmpty() ? options->dir : settings->Files().datesFolder;
    if (settings) {
      const TSettings* s = settings.get();
      source.isSelected = [s](TSetType type, const QString& fileName) {
        return s->SelectedSets(type).contains(fileName, Qt::CaseInsensitive);
      };
    } else {
      source.isSelected = [](TSetType, const QString&) { return true; };
    }
  }
  TDates dates(engineSettings, source, [&err, &language](const TDatesMessage& m) {
    err << MessageText(language ? &*language : nullptr, m) << "\n";
  });
  if (options->sets.isEmpty()) {
    dates.Rescan(true, false);
  } else {
    for (const QString& path : options->sets)
      if (!dates.AddSetFile(path) && QFileInfo::exists(path))
        err << "orvanta-cli events: " << path << ": not a date set with a name of its own (see check-set)\n";
  }

  // Year by year, each year as the displayed one: movable rules are instantiated
  // for it and anniversaries counted in it, as the calendar shows that year.
  TByteOutput bytes(out);
  std::vector<TEventRecord> day;
  for (int year = YearOf(from); year <= YearOf(to); ++year) {
    if (year != dates.Settings().displayedYear) {
      dates.Settings().displayedYear = year;
      dates.ReloadSelected();
    }
    const TDateTime first = year == YearOf(from) ? from : EncodeDate(year, 1, 1);
    const TDateTime last = year == YearOf(to) ? to : EncodeDate(year, 12, 31);
    // Only the days that may have anything are visited: most days of a year have
    // nothing, and the year's plan knows which. The ISO date is formatted once per
    // visited day, not per line.
    const TIsoDates iso(year);
    const TEvaluationRun run(dates);
    for (TDateTime d = dates.NextDayToEvaluate(first, last); d <= last;
         d = dates.NextDayToEvaluate(d + 1, last)) {
      day.clear();
      dates.EventsOfDate(d, day);
      // The line's start up to the kind, "YYYY-MM-DD\t", is the same for the whole day.
      char head[TIsoDates::kLength + 1];
      iso.WriteTo(d, head);
      head[TIsoDates::kLength] = '\t';
      for (const TEventRecord& r : day) {
        const int kind = KindOfDayTypeFlag(r.dayType).value_or(-1);
        if (options->tsv) {
          std::memcpy(bytes.Grow(sizeof head), head, sizeof head);
          if (kind >= 0 && kind <= 9)
            bytes << static_cast<char>('0' + kind);
          else
            bytes << QStringView(QString::number(kind));
          bytes << '\t' << QStringView(r.text) << '\n';
        } else {
          const QString kindName = kind >= 0 && kind < language->KindNames().size()
                                       ? language->KindNames()[kind]
                                   : kind == ekWorkingDayMove ? QStringLiteral("Working day")
                                                              : QStringLiteral("Day off");
          bytes << QStringView(FormatDateText(dates.Settings().texts, TDateTemplate::EventsList, d)) << "  "
                << QStringView(r.text) << "  [" << QStringView(kindName) << "]\n";
        }
      }
      bytes.FlushIfFull();
    }
  }
  bytes.Flush();
  out.flush();
  err.flush();
  return kExitOk;
}

} // namespace orv::cli
