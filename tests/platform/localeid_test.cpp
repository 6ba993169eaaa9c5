// Windows language identifiers of locales, and the "LangID" reading rule.
#include "platform/localeid.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LanguageIdForLocale, KnownLocales)
{
  struct TCase {
    const char* locale;
    int id;
  };
  // Identifiers as Windows assigns them to these locales.
  const TCase cases[] = {
      {"en_US", 0x0409},
      {"en_GB", 0x0809},
      {"ru_RU", 0x0419},
      {"uk_UA", 0x0422},
      {"be_BY", 0x0423},
      {"de_DE", 0x0407},
      {"de_AT", 0x0C07},
      {"es_ES", 0x0C0A},
      {"es_MX", 0x080A},
      {"fr_FR", 0x040C},
      {"fr_CA", 0x0C0C},
      {"pt_BR", 0x0416},
      {"pt_PT", 0x0816},
      {"pl_PL", 0x0415},
      {"ja_JP", 0x0411},
      {"ko_KR", 0x0412},
      {"zh_CN", 0x0804},
      {"zh_TW", 0x0404},
      {"sr_RS", 0x281A},
      {"sr_Latn_RS", 0x241A},
      {"nb_NO", 0x0414},
      {"fi_FI", 0x040B},
      {"sv_FI", 0x081D},
      // A territory without an identifier of its own takes the language's main one.
      {"en_DE", 0x0409},
      {"ru_UA", 0x0419},
      {"uk", 0x0422},
      // No identifier at all.
      {"C", 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LanguageIdForLocale(QLocale(QString::fromLatin1(c.locale))), c.id) << c.locale;
}

TEST(ParseLanguageId, HexDigitsOnly)
{
  struct TCase {
    const char* text;
    int id;
  };
  const TCase cases[] = {
      {"0419", 0x0419}, {"419", 0x0419}, {" 0c0a ", 0x0C0A}, {"0C0A", 0x0C0A}, {"7FFFFFFF", 0x7FFFFFFF},
      {"", 0},          {"0", 0},        {"junk", 0},        {"0x0419", 0},    {"-419", 0},
      {"04 19", 0},     {"80000000", 0}, {"123456789", 0},   {"041g", 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ParseLanguageId(QString::fromLatin1(c.text)), c.id) << c.text;
}

TEST(CountryName, LocaleFirstThenTimeZone)
{
  struct TCase {
    const char* name;
    QLocale locale;
    QByteArray zone;
    const char* country;
  };
  const TCase cases[] = {
      {"the locale names the country", QLocale(QStringLiteral("de_AT")), "Europe/Berlin", "Austria"},
      {"C locale: the time zone's country", QLocale::c(), "Europe/Berlin", "Germany"},
      {"C locale in Paris", QLocale::c(), "Europe/Paris", "France"},
      {"C locale, UTC: none", QLocale::c(), "UTC", ""},
      {"C locale, unknown zone: none", QLocale::c(), "Nowhere/Atlantis", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CountryName(c.locale, QTimeZone(c.zone)), QString::fromUtf8(c.country)) << c.name;
}

TEST(SystemLanguageId, EnvironmentOverride)
{
  qputenv("ORVANTA_LANGID", "0422");
  EXPECT_EQ(SystemLanguageId(), 0x0422);
  qputenv("ORVANTA_LANGID", "junk");
  EXPECT_EQ(SystemLanguageId(), 0);
  qunsetenv("ORVANTA_LANGID");
  EXPECT_EQ(SystemLanguageId(), LanguageIdForLocale(QLocale::system()));
}

} // namespace
} // namespace orv
