#include "platform/localeid.h"

#include <QtGlobal>

#include <array>

namespace orv {
namespace {

using L = QLocale;

struct TLocaleId {
  QLocale::Language language;
  QLocale::Territory territory; // AnyTerritory: any territory without a row of its own
  QLocale::Script script;       // AnyScript unless the script decides the identifier
  int id;
};

// The first row of a language is its main variant, used for territories that have
// no identifier of their own. Values are the Windows locale identifiers.
constexpr std::array kLocaleIds{
    // Europe
    TLocaleId{L::English, L::UnitedStates, L::AnyScript, 0x0409},
    TLocaleId{L::English, L::UnitedKingdom, L::AnyScript, 0x0809},
    TLocaleId{L::English, L::Australia, L::AnyScript, 0x0C09},
    TLocaleId{L::English, L::Canada, L::AnyScript, 0x1009},
    TLocaleId{L::English, L::NewZealand, L::AnyScript, 0x1409},
    TLocaleId{L::English, L::Ireland, L::AnyScript, 0x1809},
    TLocaleId{L::English, L::SouthAfrica, L::AnyScript, 0x1C09},
    TLocaleId{L::English, L::Jamaica, L::AnyScript, 0x2009},
    TLocaleId{L::English, L::Belize, L::AnyScript, 0x2809},
    TLocaleId{L::English, L::TrinidadAndTobago, L::AnyScript, 0x2C09},
    TLocaleId{L::English, L::Zimbabwe, L::AnyScript, 0x3009},
    TLocaleId{L::English, L::Philippines, L::AnyScript, 0x3409},
    TLocaleId{L::English, L::India, L::AnyScript, 0x4009},
    TLocaleId{L::English, L::Malaysia, L::AnyScript, 0x4409},
    TLocaleId{L::English, L::Singapore, L::AnyScript, 0x4809},
    TLocaleId{L::Russian, L::Russia, L::AnyScript, 0x0419},
    TLocaleId{L::Russian, L::Moldova, L::AnyScript, 0x0819},
    TLocaleId{L::Ukrainian, L::AnyTerritory, L::AnyScript, 0x0422},
    TLocaleId{L::Belarusian, L::AnyTerritory, L::AnyScript, 0x0423},
    TLocaleId{L::German, L::Germany, L::AnyScript, 0x0407},
    TLocaleId{L::German, L::Switzerland, L::AnyScript, 0x0807},
    TLocaleId{L::German, L::Austria, L::AnyScript, 0x0C07},
    TLocaleId{L::German, L::Luxembourg, L::AnyScript, 0x1007},
    TLocaleId{L::German, L::Liechtenstein, L::AnyScript, 0x1407},
    TLocaleId{L::French, L::France, L::AnyScript, 0x040C},
    TLocaleId{L::French, L::Belgium, L::AnyScript, 0x080C},
    TLocaleId{L::French, L::Canada, L::AnyScript, 0x0C0C},
    TLocaleId{L::French, L::Switzerland, L::AnyScript, 0x100C},
    TLocaleId{L::French, L::Luxembourg, L::AnyScript, 0x140C},
    TLocaleId{L::French, L::Monaco, L::AnyScript, 0x180C},
    // Spain uses the modern sort (0x0C0A), not the traditional 0x040A.
    TLocaleId{L::Spanish, L::Spain, L::AnyScript, 0x0C0A},
    TLocaleId{L::Spanish, L::Mexico, L::AnyScript, 0x080A},
    TLocaleId{L::Spanish, L::Guatemala, L::AnyScript, 0x100A},
    TLocaleId{L::Spanish, L::CostaRica, L::AnyScript, 0x140A},
    TLocaleId{L::Spanish, L::Panama, L::AnyScript, 0x180A},
    TLocaleId{L::Spanish, L::DominicanRepublic, L::AnyScript, 0x1C0A},
    TLocaleId{L::Spanish, L::Venezuela, L::AnyScript, 0x200A},
    TLocaleId{L::Spanish, L::Colombia, L::AnyScript, 0x240A},
    TLocaleId{L::Spanish, L::Peru, L::AnyScript, 0x280A},
    TLocaleId{L::Spanish, L::Argentina, L::AnyScript, 0x2C0A},
    TLocaleId{L::Spanish, L::Ecuador, L::AnyScript, 0x300A},
    TLocaleId{L::Spanish, L::Chile, L::AnyScript, 0x340A},
    TLocaleId{L::Spanish, L::Uruguay, L::AnyScript, 0x380A},
    TLocaleId{L::Spanish, L::Paraguay, L::AnyScript, 0x3C0A},
    TLocaleId{L::Spanish, L::Bolivia, L::AnyScript, 0x400A},
    TLocaleId{L::Spanish, L::ElSalvador, L::AnyScript, 0x440A},
    TLocaleId{L::Spanish, L::Honduras, L::AnyScript, 0x480A},
    TLocaleId{L::Spanish, L::Nicaragua, L::AnyScript, 0x4C0A},
    TLocaleId{L::Spanish, L::PuertoRico, L::AnyScript, 0x500A},
    TLocaleId{L::Spanish, L::UnitedStates, L::AnyScript, 0x540A},
    TLocaleId{L::Spanish, L::Cuba, L::AnyScript, 0x5C0A},
    TLocaleId{L::Italian, L::Italy, L::AnyScript, 0x0410},
    TLocaleId{L::Italian, L::Switzerland, L::AnyScript, 0x0810},
    TLocaleId{L::Portuguese, L::Brazil, L::AnyScript, 0x0416},
    TLocaleId{L::Portuguese, L::Portugal, L::AnyScript, 0x0816},
    TLocaleId{L::Dutch, L::Netherlands, L::AnyScript, 0x0413},
    TLocaleId{L::Dutch, L::Belgium, L::AnyScript, 0x0813},
    TLocaleId{L::Polish, L::AnyTerritory, L::AnyScript, 0x0415},
    TLocaleId{L::Czech, L::AnyTerritory, L::AnyScript, 0x0405},
    TLocaleId{L::Slovak, L::AnyTerritory, L::AnyScript, 0x041B},
    TLocaleId{L::Slovenian, L::AnyTerritory, L::AnyScript, 0x0424},
    TLocaleId{L::Croatian, L::Croatia, L::AnyScript, 0x041A},
    TLocaleId{L::Croatian, L::BosniaAndHerzegovina, L::AnyScript, 0x101A},
    TLocaleId{L::Serbian, L::Serbia, L::CyrillicScript, 0x281A},
    TLocaleId{L::Serbian, L::Serbia, L::LatinScript, 0x241A},
    TLocaleId{L::Serbian, L::Montenegro, L::CyrillicScript, 0x301A},
    TLocaleId{L::Serbian, L::Montenegro, L::LatinScript, 0x2C1A},
    TLocaleId{L::Serbian, L::BosniaAndHerzegovina, L::CyrillicScript, 0x1C1A},
    TLocaleId{L::Serbian, L::BosniaAndHerzegovina, L::LatinScript, 0x181A},
    TLocaleId{L::Bosnian, L::AnyTerritory, L::LatinScript, 0x141A},
    TLocaleId{L::Bosnian, L::AnyTerritory, L::CyrillicScript, 0x201A},
    TLocaleId{L::Bulgarian, L::AnyTerritory, L::AnyScript, 0x0402},
    TLocaleId{L::Macedonian, L::AnyTerritory, L::AnyScript, 0x042F},
    TLocaleId{L::Romanian, L::Romania, L::AnyScript, 0x0418},
    TLocaleId{L::Romanian, L::Moldova, L::AnyScript, 0x0818},
    TLocaleId{L::Hungarian, L::AnyTerritory, L::AnyScript, 0x040E},
    TLocaleId{L::Greek, L::AnyTerritory, L::AnyScript, 0x0408},
    TLocaleId{L::Turkish, L::AnyTerritory, L::AnyScript, 0x041F},
    TLocaleId{L::Albanian, L::AnyTerritory, L::AnyScript, 0x041C},
    TLocaleId{L::Lithuanian, L::AnyTerritory, L::AnyScript, 0x0427},
    TLocaleId{L::Latvian, L::AnyTerritory, L::AnyScript, 0x0426},
    TLocaleId{L::Estonian, L::AnyTerritory, L::AnyScript, 0x0425},
    TLocaleId{L::Finnish, L::AnyTerritory, L::AnyScript, 0x040B},
    TLocaleId{L::Swedish, L::Sweden, L::AnyScript, 0x041D},
    TLocaleId{L::Swedish, L::Finland, L::AnyScript, 0x081D},
    TLocaleId{L::NorwegianBokmal, L::AnyTerritory, L::AnyScript, 0x0414},
    TLocaleId{L::NorwegianNynorsk, L::AnyTerritory, L::AnyScript, 0x0814},
    TLocaleId{L::Danish, L::AnyTerritory, L::AnyScript, 0x0406},
    TLocaleId{L::Icelandic, L::AnyTerritory, L::AnyScript, 0x040F},
    TLocaleId{L::Faroese, L::AnyTerritory, L::AnyScript, 0x0438},
    TLocaleId{L::Irish, L::AnyTerritory, L::AnyScript, 0x083C},
    TLocaleId{L::Welsh, L::AnyTerritory, L::AnyScript, 0x0452},
    TLocaleId{L::Gaelic, L::AnyTerritory, L::AnyScript, 0x0491},
    TLocaleId{L::Breton, L::AnyTerritory, L::AnyScript, 0x047E},
    TLocaleId{L::Basque, L::AnyTerritory, L::AnyScript, 0x042D},
    TLocaleId{L::Catalan, L::AnyTerritory, L::AnyScript, 0x0403},
    TLocaleId{L::Galician, L::AnyTerritory, L::AnyScript, 0x0456},
    TLocaleId{L::Corsican, L::AnyTerritory, L::AnyScript, 0x0483},
    TLocaleId{L::Maltese, L::AnyTerritory, L::AnyScript, 0x043A},
    TLocaleId{L::Luxembourgish, L::AnyTerritory, L::AnyScript, 0x046E},
    TLocaleId{L::WesternFrisian, L::AnyTerritory, L::AnyScript, 0x0462},
    TLocaleId{L::Romansh, L::AnyTerritory, L::AnyScript, 0x0417},
    TLocaleId{L::Georgian, L::AnyTerritory, L::AnyScript, 0x0437},
    TLocaleId{L::Armenian, L::AnyTerritory, L::AnyScript, 0x042B},
    TLocaleId{L::Azerbaijani, L::AnyTerritory, L::LatinScript, 0x042C},
    TLocaleId{L::Azerbaijani, L::AnyTerritory, L::CyrillicScript, 0x082C},
    TLocaleId{L::Kazakh, L::AnyTerritory, L::AnyScript, 0x043F},
    TLocaleId{L::Tatar, L::AnyTerritory, L::AnyScript, 0x0444},
    TLocaleId{L::Bashkir, L::AnyTerritory, L::AnyScript, 0x046D},
    TLocaleId{L::Sakha, L::AnyTerritory, L::AnyScript, 0x0485},
    TLocaleId{L::Hebrew, L::AnyTerritory, L::AnyScript, 0x040D},
    TLocaleId{L::Arabic, L::SaudiArabia, L::AnyScript, 0x0401},
    TLocaleId{L::Arabic, L::Egypt, L::AnyScript, 0x0C01},
    TLocaleId{L::Persian, L::AnyTerritory, L::AnyScript, 0x0429},
    // The Americas (besides English, Spanish, Portuguese and French above)
    TLocaleId{L::Quechua, L::Bolivia, L::AnyScript, 0x046B},
    TLocaleId{L::Quechua, L::Ecuador, L::AnyScript, 0x086B},
    TLocaleId{L::Quechua, L::Peru, L::AnyScript, 0x0C6B},
    TLocaleId{L::Kalaallisut, L::AnyTerritory, L::AnyScript, 0x046F},
    TLocaleId{L::Mohawk, L::AnyTerritory, L::AnyScript, 0x047C},
    // East and South-East Asia
    TLocaleId{L::Chinese, L::China, L::AnyScript, 0x0804},
    TLocaleId{L::Chinese, L::Taiwan, L::AnyScript, 0x0404},
    TLocaleId{L::Chinese, L::HongKong, L::AnyScript, 0x0C04},
    TLocaleId{L::Chinese, L::Singapore, L::AnyScript, 0x1004},
    TLocaleId{L::Chinese, L::Macao, L::AnyScript, 0x1404},
    TLocaleId{L::Japanese, L::AnyTerritory, L::AnyScript, 0x0411},
    TLocaleId{L::Korean, L::AnyTerritory, L::AnyScript, 0x0412},
    TLocaleId{L::Mongolian, L::AnyTerritory, L::AnyScript, 0x0450},
    TLocaleId{L::Vietnamese, L::AnyTerritory, L::AnyScript, 0x042A},
    TLocaleId{L::Thai, L::AnyTerritory, L::AnyScript, 0x041E},
    TLocaleId{L::Indonesian, L::AnyTerritory, L::AnyScript, 0x0421},
    TLocaleId{L::Malay, L::Malaysia, L::AnyScript, 0x043E},
    TLocaleId{L::Malay, L::Brunei, L::AnyScript, 0x083E},
    TLocaleId{L::Filipino, L::AnyTerritory, L::AnyScript, 0x0464},
    TLocaleId{L::Hindi, L::AnyTerritory, L::AnyScript, 0x0439},
    TLocaleId{L::Uzbek, L::AnyTerritory, L::LatinScript, 0x0443},
    TLocaleId{L::Uzbek, L::AnyTerritory, L::CyrillicScript, 0x0843},
    TLocaleId{L::Tajik, L::AnyTerritory, L::AnyScript, 0x0428},
    TLocaleId{L::Turkmen, L::AnyTerritory, L::AnyScript, 0x0442},
    TLocaleId{L::Kyrgyz, L::AnyTerritory, L::AnyScript, 0x0440},
};

bool ScriptFits(const TLocaleId& row, QLocale::Script script)
{
  return row.script == QLocale::AnyScript || row.script == script;
}

} // namespace

int LanguageIdForLocale(const QLocale& locale)
{
  const QLocale::Language language = locale.language();
  const QLocale::Script script = locale.script();
  const QLocale::Territory territory = locale.territory();
  const TLocaleId* fallback = nullptr;
  for (const TLocaleId& row : kLocaleIds) {
    if (row.language != language || !ScriptFits(row, script))
      continue;
    if (row.territory == territory)
      return row.id;
    if (!fallback)
      fallback = &row;
  }
  return fallback ? fallback->id : 0;
}

int ParseLanguageId(QStringView text) noexcept
{
  const QStringView digits = text.trimmed();
  if (digits.isEmpty() || digits.size() > 8)
    return 0;
  qint64 value = 0;
  for (const QChar c : digits) {
    const int digit = (c >= u'0' && c <= u'9')   ? c.unicode() - '0'
                      : (c >= u'a' && c <= u'f') ? c.unicode() - 'a' + 10
                      : (c >= u'A' && c <= u'F') ? c.unicode() - 'A' + 10
                                                 : -1;
    if (digit < 0)
      return 0;
    value = value * 16 + digit;
  }
  return value > 0x7FFFFFFF ? 0 : static_cast<int>(value);
}

QString CountryName(const QLocale& locale, const QTimeZone& zone)
{
  QLocale::Territory territory = locale.territory();
  if (territory == QLocale::AnyTerritory && zone.isValid())
    territory = zone.territory();
  return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

QString SystemCountryName()
{
  return CountryName(QLocale::system(), QTimeZone::systemTimeZone());
}

int SystemLanguageId()
{
  const QByteArray forced = qgetenv("ORVANTA_LANGID");
  if (!forced.isEmpty())
    return ParseLanguageId(QString::fromLatin1(forced));
  return LanguageIdForLocale(QLocale::system());
}

} // namespace orv
