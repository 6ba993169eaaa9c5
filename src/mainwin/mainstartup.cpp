/*
 * Builds the settings from a test's environment or the real machine, picks and loads the start-up
 * language, and at a first run selects date sets and words a greeting that names them.
 * CreateMainSettings comes first, and the other functions read what it sets up.
 * LoadStartupLanguage stores the chosen file's name in the settings. SelectFirstRunSets marks sets
 * in the engine's catalogues and records their file names in the settings. FirstRunGreeting then
 * reads those marks back.
 */
#include "mainwin/mainstartup.h"

#include "engine/dates.h"
#include "platform/gui/screens.h"
#include "platform/localeid.h"
#include "settings/firstrunsets.h"
#include "settings/language.h"
#include "settings/languagelist.h"
#include "settings/messagetext.h"
#include "settings/texttable.h"
#include "views/kzlfontqt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>

#include <algorithm>
#include <vector>

namespace orv {

std::unique_ptr<TSettings> CreateMainSettings(const TMainEnvironment& environment,
                                              std::function<void(const TSettingsMessage&)> messages)
{
  TSettingsEnvironment env;
  // A test's settings environment is taken whole; only the real machine has its work area measured
  // here.
  if (environment.settings) {
    env = *environment.settings;
  } else {
    env.workArea = WorkArea();
  }
  // A handler the environment already carries wins over the one passed in.
  if (!env.messages)
    env.messages = std::move(messages);
  // The program font defaults to the desktop's general font: a font named in the
  // settings file wins.
  env.designFont = FontSpecOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  // A today already in the settings environment is kept even when a clock is given.
  if (environment.clock && !env.today) {
    const QDate today = environment.clock();
    env.today = EncodeDate(today.year(), today.month(), today.day());
  }
  const QString exePath =
      environment.exePath.isEmpty() ? QCoreApplication::applicationFilePath() : environment.exePath;
  return std::make_unique<TSettings>(exePath, std::move(env));
}

void LoadStartupLanguage(TSettings& settings, TLanguage& language)
{
  TProgram& program = settings.Program();
  const std::optional<TLanguageInfo> chosen = ChooseStartupLanguage(
      settings.Languages(), settings.State().firstRun, SystemLanguageId(), settings.Files().languageFileName);
  // A successful load with no language chosen leaves the stored name as it was.
  if (!language.LoadLanguage(chosen)) {
    // An unreadable file falls back to the built-in English, which is then saved.
    program.language.clear();
  } else if (chosen) {
    // Only the file name is kept, not the folder.
    program.language = QFileInfo(chosen->path).fileName();
  }
  // Runs after the name is set, so the settings follow the name just stored.
  settings.UpdateLanguageFileName();
}

void SelectFirstRunSets(TDates& dates, TSettings& settings, const TLanguage& language)
{
  QString english = QStringLiteral("English");
  QString native = QStringLiteral("English");
  if (const auto& info = language.Language()) {
    english = info->englishName;
    native = info->nativeName;
  }
  const QString country = SystemCountryName();
  // Without a country the sets of no country are taken, and those are mostly
  // additional sets (seasons, observances).
  std::vector<TSetType> types{TSetType::Common};
  // The user is told only when a country's set was passed over for it.
  const auto& common = dates.Catalogue(TSetType::Common);
  const bool anyCountrySet = std::any_of(common.begin(), common.end(), [](const auto& entry) {
    return !entry.second.country.trimmed().isEmpty();
  });
  // Without a country the extended catalogue is searched as well.
  if (country.isEmpty())
    types.push_back(TSetType::Extended);
  if (country.isEmpty() && anyCountrySet) {
    settings.AddNotice(TSettingsMessage{QStringLiteral("Messages"),
                                        QString::number(kNoCountryMessage),
                                        DefaultText(u"Messages", QString::number(kNoCountryMessage)),
                                        {}});
  }
  for (const TSetType type : types) {
    TUnicodeStringDateSetInfoMap& catalogue = dates.Catalogue(type);
    QStringList& selection = settings.SelectedSets(type);
    for (const QString& name : FirstRunCommonSets(catalogue, english, native, country)) {
      TDateSetInfo& set = catalogue.at(name);
      // A set that cannot be selected is left out of the settings.
      if (!dates.SelectSet(type, set, true))
        continue;
      const QString fileName = QFileInfo(set.path).fileName();
      // Compared without case, so a name already listed is not added twice.
      if (!selection.contains(fileName, Qt::CaseInsensitive))
        selection.append(fileName);
    }
  }
}

QString FirstRunGreeting(TSettings& settings, TDates& dates, const TLanguage& language)
{
  if (settings.SelectedSets(TSetType::Common).isEmpty())
    return {};
  QStringList names;
  // Lists the sets the engine marks as selected, so any set selected by other means is included.
  for (const auto& [name, set] : dates.Catalogue(TSetType::Common))
    if (set.selected)
      names.append(name);
  const auto& info = language.Language();
  const QString languageName =
      info ? LanguageDisplayName(info->englishName, info->nativeName) : QStringLiteral("English");
  // The language name and the set names, one per line, fill message 19.
  return MessageText(language, 19, languageName, names.join(u'\n'));
}

} // namespace orv
