#pragma once

#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace orv {

// Language files identify their language by a Windows language identifier
// (LANGID/LCID: primary language in the low 10 bits, sub-language above), e.g.
// 0x0409 English (United States), 0x0419 Russian. The first-run language choice
// compares those with the identifier of the user's locale, computed here.

/// The Windows language identifier of a locale (language and territory), or of the
/// language's main variant when the territory has no identifier of its own; 0 for
/// languages without one (and for the "C" locale).
[[nodiscard]] int LanguageIdForLocale(const QLocale& locale);

/// The identifier of the current user's locale: $ORVANTA_LANGID when set (hexadecimal
/// digits, read as ParseLanguageId does), else LanguageIdForLocale(QLocale::system()).
[[nodiscard]] int SystemLanguageId();

/// Reads an identifier as the language files store it: hexadecimal digits without
/// prefix, surrounding blanks ignored. Anything else (empty, "0x" prefix, a sign,
/// a value beyond 0x7FFFFFFF) gives 0.
[[nodiscard]] int ParseLanguageId(QStringView text) noexcept;

/// The English name of the user's country ("Germany"), as set files name theirs in
/// "Country": the locale's territory, or, when the locale names none ("C.UTF-8" in
/// containers and minimal installs), the territory of the time zone
/// (Europe/Berlin gives Germany). Empty when neither tells (UTC).
[[nodiscard]] QString CountryName(const QLocale& locale, const QTimeZone& zone);
/// CountryName of the system locale and the system time zone.
[[nodiscard]] QString SystemCountryName();

} // namespace orv
