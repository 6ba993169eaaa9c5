#pragma once

// Which common date sets a first start selects for the language chosen from the
// system.

#include "engine/dateset.h"

#include <QStringList>

namespace orv {

/// "Messages" key of the notice that the first run knew no country (read with
/// unescaping; no arguments).
inline constexpr int kNoCountryMessage = 38;

/// The names (catalogue keys) of the sets whose "Lang" is the language's English
/// or native name, in catalogue order. Many countries ship a set in English as
/// well, so when some of the matching sets are for the user's own country
/// (`country`, SystemCountryName) only those are taken; otherwise every matching
/// set is. Without a country (empty) only the matching sets that belong to no
/// country (no "Country": seasons, observances) are taken: a calendar full of
/// sixteen countries' holidays helps nobody.
[[nodiscard]] QStringList FirstRunCommonSets(const TUnicodeStringDateSetInfoMap& common,
                                             const QString& englishName, const QString& nativeName,
                                             const QString& country);

} // namespace orv
