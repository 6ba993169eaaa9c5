#pragma once

#include "platform/inifile.h"
#include "settings/languageinfo.h"

#include <QString>

#include <map>
#include <optional>

namespace orv {

/// The language files found, keyed by display name. QString's operator< compares
/// UTF-16 code units, which is the order the list and the first-run choice rely on.
using TUnicodeStringLanguageInfo = std::map<QString, TLanguageInfo>;

/// The name under which the Language page lists the built-in English texts.
[[nodiscard]] QString DefaultLanguageName();

/// The name a language file is listed under: "English | Native" when both are given,
/// else whichever one is; empty (not listed) when neither is.
[[nodiscard]] QString LanguageDisplayName(const QString& englishName, const QString& nativeName);

/// Reads a language file in its own encoding (UTF-8 with the mark or with "Encoding"
/// "UTF-8" in "LangFileInfo", else the ANSI code page); nullopt when it cannot be read.
/// `utf8`, when given, receives the encoding used.
[[nodiscard]] std::optional<TIniFile> OpenLanguageFile(const QString& path, bool* utf8 = nullptr);

/// The description of a language file ("LangFileInfo"); nullopt when the file cannot
/// be read. The display name may be empty.
[[nodiscard]] std::optional<TLanguageInfo> ReadLanguageInfo(const QString& path);

/// Lists the ".lng" files of a folder (files taken in name order). Files without a
/// display name are skipped; of files sharing one, the first keeps it. A missing
/// folder gives an empty list.
[[nodiscard]] TUnicodeStringLanguageInfo BuildLanguageList(const QString& folder);

/// The entry whose file is `path` (compared after cleaning both paths).
[[nodiscard]] std::optional<TLanguageInfo> FindLanguageByFile(const TUnicodeStringLanguageInfo& list,
                                                              const QString& path);

/// The first entry in list order with this language identifier; never matches 0, the
/// identifier of files whose "LangID" is missing or unreadable.
[[nodiscard]] std::optional<TLanguageInfo> FindLanguageById(const TUnicodeStringLanguageInfo& list, int id);

/// The language to load at start-up: on the first run the first entry matching the
/// user's language identifier; otherwise, or when none matches, the entry of the
/// saved language file. nullopt means the built-in English texts.
[[nodiscard]] std::optional<TLanguageInfo> ChooseStartupLanguage(const TUnicodeStringLanguageInfo& list,
                                                                 bool firstRun, int systemLanguageId,
                                                                 const QString& languageFileName);

} // namespace orv
