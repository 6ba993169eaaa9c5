#include "settings/firstrunsets.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TUnicodeStringDateSetInfoMap Catalogue()
{
  TUnicodeStringDateSetInfoMap common;
  const auto add = [&common](const char* name, const char* lang, const char* country, const char* file = "") {
    TDateSetInfo set;
    set.path = QStringLiteral("/opt/orvanta/Dates/") + QString::fromUtf8(file);
    set.name = QString::fromUtf8(name);
    set.lang = QString::fromUtf8(lang);
    set.country = QString::fromUtf8(country);
    common.emplace(set.name, std::move(set));
  };
  add("Germany", "Deutsch", "Germany");
  add("Germany (English)", "English", "Germany");
  add("Ireland", "English", "Ireland");
  add("United Kingdom", "English", "United Kingdom");
  add("Ukraine", "Українська", "Ukraine");
  // Sets in their own language name the country in it; the file name is English.
  add("Österreich", "German", "Österreich", "Austria.cdt");
  add("Schweiz", "German", "Schweiz", "Switzerland.cdt");
  add("Switzerland (English)", "English", "Schweiz", "Switzerland (English).cdt");
  return common;
}

TEST(FirstRunSets, LanguageMatchesPreferTheUsersCountry)
{
  struct TCase {
    const char* name;
    const char* english;
    const char* native;
    const char* country;
    QStringList expected;
  };
  const TCase cases[] = {
      {"English in the UK", "English", "English", "United Kingdom", {"United Kingdom"}},
      {"English in Germany: Germany's English set", "English", "English", "Germany", {"Germany (English)"}},
      {"English, country without a set: every English set",
       "English",
       "English",
       "Australia",
       {"Germany (English)", "Ireland", "Switzerland (English)", "United Kingdom"}},
      {"native name matches, case aside", "Ukrainian", "українська", "Ukraine", {"Ukraine"}},
      {"German in Austria: the set named after Austria", "German", "Deutsch", "Austria", {"Österreich"}},
      {"German by its native name, country without a set",
       "German",
       "Deutsch",
       "Liechtenstein",
       {"Germany", "Schweiz", "Österreich"}},
      {"English in Switzerland: the English set by its file name",
       "English",
       "English",
       "Switzerland",
       {"Switzerland (English)"}},
      {"no set in the language", "Spanish", "Español", "Spain", {}},
  };
  const TUnicodeStringDateSetInfoMap common = Catalogue();
  for (const TCase& c : cases)
    EXPECT_EQ(FirstRunCommonSets(common, QString::fromUtf8(c.english), QString::fromUtf8(c.native),
                                 QString::fromUtf8(c.country)),
              c.expected)
        << c.name;
}

TEST(FirstRunSets, WithoutACountryOnlySetsOfNoCountry)
{
  // LANG=C.UTF-8 and a UTC clock: no country to go by. Sixteen countries'
  // holidays would paint the calendar red; the seasons and observances fit anyone.
  TUnicodeStringDateSetInfoMap sets = Catalogue();
  const auto add = [&sets](const char* name, const char* lang, const char* country) {
    TDateSetInfo set;
    set.name = QString::fromUtf8(name);
    set.lang = QString::fromUtf8(lang);
    set.country = QString::fromUtf8(country);
    sets.emplace(set.name, std::move(set));
  };
  add("Seasons", "English", "");
  add("UN observances", "English", " ");
  add("Jahreszeiten", "Deutsch", "");
  struct TCase {
    const char* name;
    const char* english;
    const char* native;
    QStringList expected;
  };
  const TCase cases[] = {
      {"English", "English", "English", {"Seasons", "UN observances"}},
      {"German", "German", "Deutsch", {"Jahreszeiten"}},
      {"Ukrainian: no set without a country", "Ukrainian", "Українська", {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FirstRunCommonSets(sets, QString::fromUtf8(c.english), QString::fromUtf8(c.native), QString()),
              c.expected)
        << c.name;
}

} // namespace
} // namespace orv
