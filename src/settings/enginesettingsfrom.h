#pragma once

// The engine takes its settings as one plain value; this fills it from the
// settings object and the interface texts, so the main window and the command
// line hand the engine exactly what the user chose.

#include "engine/dates.h"
#include "engine/enginesettings.h"

namespace orv {

class TSettings;
class TLanguage;

/// The evaluation settings of `settings` with the names and texts of `language`.
/// Empty date and periodical templates take the language's defaults. Today's date
/// and the displayed year are left for the caller.
[[nodiscard]] TEngineSettings EngineSettingsFrom(const TSettings& settings, const TLanguage& language);

/// Where the catalogue finds the sets and which are selected: the active dates
/// folder and the selection sections of `settings` (read at each use).
[[nodiscard]] TCatalogueSource CatalogueSourceFrom(const TSettings& settings);

/// The status bar's template for a selection ("StatusBar.Selection"), or the
/// language's default ("StatusBarFormat" "1_0") when the setting is blank.
[[nodiscard]] QString StatusBarTemplateFrom(const TSettings& settings, const TLanguage& language);

} // namespace orv
