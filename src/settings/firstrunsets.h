#pragma once

// Which common date sets a first start selects for the language chosen from the
// system.

#include "engine/dateset.h"

#include <QStringList>

namespace orv {

/// The names (catalogue keys) of the common sets whose "Lang" is the language's
/// English or native name, in catalogue order. Many countries ship a set in English
/// as well, so when some of the matching sets are for the user's own country
/// (`country`, the English country name of the system locale) only those are taken;
/// otherwise every matching set is.
[[nodiscard]] QStringList FirstRunCommonSets(const TUnicodeStringDateSetInfoMap& common,
                                             const QString& englishName, const QString& nativeName,
                                             const QString& country);

} // namespace orv
