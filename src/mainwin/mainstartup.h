#pragma once

// The start-up steps of the main window that need no window: the settings read
// for this machine, the language chosen at start, the sets chosen at a first run
// and the greeting that lists them.

#include "platform/gui/desktopurl.h"
#include "settings/settings.h"

#include <QDate>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace orv {

class TDates;
class TLanguage;

/// What the main window takes from its surroundings. The program uses the
/// defaults; tests put the settings into a temporary folder and fix the clock.
struct TMainEnvironment {
  QString exePath;                              // empty: the running program's path
  std::optional<TSettingsEnvironment> settings; // nullopt: the real machine
  bool startedByAutostart = false;              // the first argument was the autostart switch
  std::function<QDate()> clock;                 // today's local date; empty: the system clock
  std::chrono::milliseconds dayCheckInterval{1000};
  std::function<void(const QString&)> showMessage; // empty: the message dialog
  std::function<bool(const QString&)> ask;         // a Yes/No question; empty: the message dialog
  std::function<bool(QDate)> setSystemDate;        // empty: the desktop's time service
  TUrlOpener openUrl;                              // empty: the desktop opens help pages
  /// How long a hidden start looks for a tray before it shows the window instead.
  std::chrono::milliseconds trayWait{3000};
};

/// Reads the settings file beside the program (or the test's), with `messages`
/// receiving what the settings have to report, unless the environment has its own.
[[nodiscard]] std::unique_ptr<TSettings>
CreateMainSettings(const TMainEnvironment& environment,
                   std::function<void(const TSettingsMessage&)> messages);

/// Loads the language the settings name (at a first run the desktop's); an
/// unreadable file leaves the built-in English, which the settings then keep.
void LoadStartupLanguage(TSettings& settings, TLanguage& language);

/// At a first run: selects the common sets of the user's language and country
/// (without a country, the additional sets too) and records them in the settings.
void SelectFirstRunSets(TDates& dates, TSettings& settings, const TLanguage& language);

/// The first run's greeting naming the language and the selected common sets;
/// empty when no common set is selected.
[[nodiscard]] QString FirstRunGreeting(TSettings& settings, TDates& dates, const TLanguage& language);

} // namespace orv
