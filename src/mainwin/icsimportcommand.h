#pragma once

// "Import iCalendar…" of the main window's menu: asks for an .ics file and the
// personal set to add its events to, adds them as rules of the set, shows what
// was added and what could not be, and refreshes the views.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv {

class TfmMain;
struct TCommandsEnvironment;

/// The choices the import asks the user for; tests answer them. Empty functions
/// open the file dialog and the set list.
struct TIcsImportChoices {
  /// The file to import; empty when the user cancels.
  std::function<QString()> file;
  /// One of `names` (several personal sets), preselected `current`; nullopt when
  /// the user cancels.
  std::function<std::optional<QString>(const QStringList& names, const QString& current)> set;
};

/// Runs the import. Failures and the report go through `environment`'s message;
/// questions (read-only media, a file changed by another program) through its ask.
void ImportICalendar(TfmMain& window, const TCommandsEnvironment& environment,
                     const TIcsImportChoices& choices = {});

} // namespace orv
