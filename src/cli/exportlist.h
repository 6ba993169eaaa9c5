#pragma once

// `export --format rtf|txt`: the days of a period as the dates list shows them,
// written by the dates list's own document writer.

#include "cli/setsource.h"
#include "engine/dateslistwriter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv::cli {

/// "ansi" and "utf8" (the default, also for an empty name), the encodings of
/// the text format; nullopt for any other name.
[[nodiscard]] std::optional<TDatesListFormat> TextFormatOfEncoding(const QString& encoding);

/// The listed occurrences of [from, to] (those the settings' "Display in dates
/// list" switches and weekend-move option let through) in `format`: the date in
/// the dates-list template, the looks of the settings' scheme (built-in without
/// --ini), the stored date column width at 96 pixels per inch, the system's ANSI
/// code page and the user's locale identifier.
[[nodiscard]] QByteArray DatesListExportBytes(TLoadedSets& loaded, TDateTime from, TDateTime to,
                                              TDatesListFormat format);

} // namespace orv::cli
