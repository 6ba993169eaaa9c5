#include "cli/setsource.h"

#include "cli/commands.h"
#include "settings/enginesettingsfrom.h"
#include "settings/languagelist.h"
#include "settings/messagetext.h"

#include <QDate>
#include <QFileInfo>

namespace orv::cli {

std::optional<TDateTime> ParseIsoDate(const QString& text)
{
  const QDate date = QDate::fromString(text, Qt::ISODate);
  if (!date.isValid() || text.size() != 10)
    return std::nullopt;
  return TryEncodeDate(date.year(), date.month(), date.day());
}

std::optional<QString> TakeValue(const QStringList& args, qsizetype& i, QString& error)
{
  if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--"))) {
    error = args[i] + QStringLiteral(" needs a value");
    return std::nullopt;
  }
  return args[++i];
}

std::optional<TDateTime> TakeDate(const QStringList& args, qsizetype& i, QString& error)
{
  const QString option = args[i];
  const auto text = TakeValue(args, i, error);
  if (!text)
    return std::nullopt;
  const auto date = ParseIsoDate(*text);
  if (!date)
    error = QStringLiteral("%1: \"%2\" is not a date YYYY-MM-DD of the years 1 to 9999").arg(option, *text);
  return date;
}

TTaken TakeSetOption(const QStringList& args, qsizetype& i, TSetOptions& options, QString& error)
{
  const QString& arg = args[i];
  if (arg == QLatin1String("--sets")) {
    while (i + 1 < args.size() && !args[i + 1].startsWith(QLatin1String("--")))
      options.sets << args[++i];
    if (options.sets.isEmpty()) {
      error = QStringLiteral("--sets needs at least one file");
      return TTaken::Wrong;
    }
    return TTaken::Yes;
  }
  if (arg == QLatin1String("--dir") || arg == QLatin1String("--ini")) {
    QString& target = arg == QLatin1String("--dir") ? options.dir : options.ini;
    const auto text = TakeValue(args, i, error);
    if (!text)
      return TTaken::Wrong;
    target = *text;
    return TTaken::Yes;
  }
  return TTaken::No;
}

bool CheckSetOptions(const TSetOptions& o, QString& error)
{
  if (o.sets.isEmpty() && o.dir.isEmpty() && o.ini.isEmpty() && o.plugins.isEmpty()) {
    error = QStringLiteral(
        "give the sets with --sets FILE..., a dates folder with --dir, or a settings file with --ini");
    return false;
  }
  if (!o.sets.isEmpty() && !o.dir.isEmpty()) {
    error = QStringLiteral("--sets and --dir exclude each other");
    return false;
  }
  return true;
}

namespace {

/// The plug-ins of the settings and of --plugin as the engine's plug-in dates.
bool AddPlugins(const TSetOptions& options, const QString& prefix, QTextStream& err, TLoadedSets& out)
{
  TPluginHost* host = out.settings ? &out.settings->PluginHost() : nullptr;
  if (!host && !options.plugins.isEmpty())
    host = (out.plugins = std::make_unique<TPluginHost>()).get();
  if (!host)
    return true;
  const std::optional<std::int32_t> language = out.settings ? out.settings->LanguageIdInUse() : std::nullopt;
  for (const QString& path : options.plugins) {
    if (!QFileInfo::exists(path)) {
      err << prefix << path << ": no such plug-in file\n";
      return false;
    }
    if (!host->AddFile(QFileInfo(path).absoluteFilePath(), language)) {
      err << prefix << path << ": not a plug-in, or its name is taken by another one\n";
      return false;
    }
  }
  out.dates->SetPluginDates(host);
  return true;
}

} // namespace

bool LoadSets(const TSetOptions& options, TDateTime today, int displayedYear, bool withLanguage,
              const QString& prefix, QTextStream& err, TLoadedSets& out)
{
  // A run of --sets without --ini reads neither a settings nor a language file; the
  // built-in language is made only when something shows its texts.
  TEngineSettings engineSettings;
  if (withLanguage)
    out.language.emplace();
  if (!options.ini.isEmpty()) {
    if (!QFileInfo::exists(options.ini)) {
      err << prefix << options.ini << ": no such settings file\n";
      return false;
    }
    TSettingsEnvironment env = TSettingsEnvironment::CommandLine();
    env.today = today;
    env.messages = [&err, &out](const TSettingsMessage& m) {
      err << MessageText(out.language ? &*out.language : nullptr, m) << "\n";
    };
    out.settings =
        std::make_unique<TSettings>(ProgramPath(QFileInfo(options.ini).absolutePath()), options.ini, env);
    if (!out.language)
      out.language.emplace();
    out.language->LoadLanguage(
        FindLanguageByFile(out.settings->Languages(), out.settings->Files().languageFileName));
    engineSettings = EngineSettingsFrom(*out.settings, *out.language);
  }
  engineSettings.today = today;
  engineSettings.displayedYear = displayedYear;

  // Messages of the catalogue go to standard error; the other sets still load.
  TCatalogueSource source;
  const bool pluginsOnly = options.sets.isEmpty() && options.dir.isEmpty() && !out.settings;
  if (!pluginsOnly && (!options.dir.isEmpty() || options.sets.isEmpty())) {
    source.datesFolder = !options.dir.isEmpty() ? options.dir : out.settings->Files().datesFolder;
    if (out.settings) {
      const TSettings* s = out.settings.get();
      source.isSelected = [s](TSetType type, const QString& fileName) {
        return s->SelectedSets(type).contains(fileName, Qt::CaseInsensitive);
      };
    } else {
      source.isSelected = [](TSetType, const QString&) { return true; };
    }
  }
  out.dates = std::make_unique<TDates>(engineSettings, source, [&err, &out](const TDatesMessage& m) {
    err << MessageText(out.language ? &*out.language : nullptr, m) << "\n";
  });
  if (pluginsOnly) {
    // No sets at all: only the plug-ins' dates.
  } else if (options.sets.isEmpty()) {
    out.dates->Rescan(true, false);
  } else {
    for (const QString& path : options.sets) {
      if (out.dates->AddSetFile(path))
        continue;
      ++out.failedSets;
      if (QFileInfo::exists(path))
        err << prefix << path << ": not a date set with a name of its own (see check-set)\n";
    }
  }
  return AddPlugins(options, prefix, err, out);
}

TListingPeriod ListingPeriod(std::optional<TDateTime> today, std::optional<TDateTime> from,
                             std::optional<TDateTime> to)
{
  TListingPeriod p;
  p.today = today ? *today : [] {
    const QDate current = QDate::currentDate();
    return EncodeDate(current.year(), current.month(), current.day());
  }();
  const int todayYear = YearOf(p.today);
  p.from = from.value_or(EncodeDate(todayYear, 1, 1));
  p.to = to.value_or(EncodeDate(YearOf(p.from) > todayYear ? YearOf(p.from) : todayYear, 12, 31));
  return p;
}

} // namespace orv::cli
