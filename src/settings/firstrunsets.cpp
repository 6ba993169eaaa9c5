#include "settings/firstrunsets.h"

namespace orv {
namespace {

bool Matches(const QString& value, const QString& wanted)
{
  return !wanted.isEmpty() && value.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QStringList FirstRunCommonSets(const TUnicodeStringDateSetInfoMap& common, const QString& englishName,
                               const QString& nativeName, const QString& country)
{
  QStringList inLanguage;
  QStringList ofCountry;
  for (const auto& [name, set] : common) {
    if (!Matches(set.lang, englishName) && !Matches(set.lang, nativeName))
      continue;
    if (country.isEmpty()) {
      if (set.country.trimmed().isEmpty())
        ofCountry.append(name);
      continue;
    }
    inLanguage.append(name);
    if (Matches(set.country, country))
      ofCountry.append(name);
  }
  return ofCountry.isEmpty() ? inLanguage : ofCountry;
}

} // namespace orv
