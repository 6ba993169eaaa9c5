#include "settings/firstrunsets.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TUnicodeStringDateSetInfoMap Catalogue()
{
  TUnicodeStringDateSetInfoMap common;
  const auto add = [&common](const char* name, const char* lang, const char* country) {
    TDateSetInfo set;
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
    {"English, country without a set: every English set", "English", "English", "Australia",
     {"Germany (English)", "Ireland", "United Kingdom"}},
    {"native name matches, case aside", "Ukrainian", "українська", "Ukraine", {"Ukraine"}},
    {"German by its native name", "German", "Deutsch", "Austria", {"Germany"}},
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
