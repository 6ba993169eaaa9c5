#include "settings/firstrunsets.h"

#include <QFileInfo>

namespace orv {
namespace {

bool Matches(const QString& value, const QString& wanted)
{
  return !wanted.isEmpty() && value.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

/// A set belongs to `country` when its "Country" says so or, since a set in its
/// own language names the country in that language ("Deutschland"), when its file
/// is named after the country in English ("Germany.cdt", "Germany (English).cdt").
bool OfCountry(const TDateSetInfo& set, const QString& country)
{
  if (Matches(set.country, country))
    return true;
  QString base = QFileInfo(set.path).completeBaseName();
  if (const qsizetype paren = base.indexOf(QStringLiteral(" (")); paren > 0)
    base.truncate(paren);
  return Matches(base, country);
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
    if (OfCountry(set, country))
      ofCountry.append(name);
  }
  return ofCountry.isEmpty() ? inLanguage : ofCountry;
}

} // namespace orv
