#include "settings/languagelist.h"

#include "platform/localeid.h"
#include "platform/textencoding.h"
#include "settings/intrange.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace orv {
namespace {

const QString kInfoSection = QStringLiteral("LangFileInfo");
/// "LangID": a Windows language identifier, 16 bits; anything else is 0, which never
/// matches a system language (intrange.h's rule with the default 0).
constexpr TIntRange kLangIdRange{0, 0xFFFF};

} // namespace

QString DefaultLanguageName()
{
  return QStringLiteral("__Default English");
}

QString LanguageDisplayName(const QString& englishName, const QString& nativeName)
{
  if (englishName.isEmpty())
    return nativeName;
  if (nativeName.isEmpty())
    return englishName;
  return englishName + QStringLiteral(" | ") + nativeName;
}

std::optional<TIniFile> OpenLanguageFile(const QString& path, bool* utf8)
{
  // Opened read-only: the program never writes language files.
  auto opened = LoadIniDetected(path, kInfoSection);
  if (!opened)
    return std::nullopt;
  if (utf8)
    *utf8 = opened->utf8;
  return std::move(opened->ini);
}

std::optional<TLanguageInfo> ReadLanguageInfo(const QString& path)
{
  TLanguageInfo info;
  const std::optional<TIniFile> ini = OpenLanguageFile(path, &info.utf8);
  if (!ini)
    return std::nullopt;
  info.englishName = ini->ReadString(kInfoSection, QStringLiteral("LangNameEng")).trimmed();
  info.nativeName = ini->ReadString(kInfoSection, QStringLiteral("LangName")).trimmed();
  info.id = kLangIdRange.Or(
      ParseLanguageId(ini->ReadString(kInfoSection, QStringLiteral("LangID"), QStringLiteral("0"))), 0);
  info.path = path;
  return info;
}

TUnicodeStringLanguageInfo BuildLanguageList(const QString& folder)
{
  TUnicodeStringLanguageInfo list;
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists())
    return list;
  QStringList names = dir.entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden);
  std::sort(names.begin(), names.end()); // code-unit order: the same on every system
  for (const QString& name : names) {
    if (!name.endsWith(QStringLiteral(".lng"), Qt::CaseInsensitive))
      continue;
    const std::optional<TLanguageInfo> info = ReadLanguageInfo(dir.absoluteFilePath(name));
    if (!info)
      continue;
    const QString displayName = LanguageDisplayName(info->englishName, info->nativeName);
    if (displayName.isEmpty())
      continue;
    list.try_emplace(displayName, *info);
  }
  return list;
}

std::optional<TLanguageInfo> FindLanguageByFile(const TUnicodeStringLanguageInfo& list, const QString& path)
{
  if (path.isEmpty())
    return std::nullopt;
  const QString wanted = QDir::cleanPath(path);
  for (const auto& [name, info] : list) {
    if (QDir::cleanPath(info.path) == wanted)
      return info;
  }
  return std::nullopt;
}

std::optional<TLanguageInfo> FindLanguageById(const TUnicodeStringLanguageInfo& list, int id)
{
  if (id == 0)
    return std::nullopt;
  for (const auto& [name, info] : list) {
    if (info.id == id)
      return info;
  }
  return std::nullopt;
}

std::optional<TLanguageInfo> ChooseStartupLanguage(const TUnicodeStringLanguageInfo& list, bool firstRun,
                                                   int systemLanguageId, const QString& languageFileName)
{
  if (firstRun) {
    if (std::optional<TLanguageInfo> byId = FindLanguageById(list, systemLanguageId))
      return byId;
  }
  return FindLanguageByFile(list, languageFileName);
}

} // namespace orv
