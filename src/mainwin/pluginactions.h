#pragma once

// What the main window does with the plug-ins: enabling and disabling them from the
// Plugins page or the date command, their configuration, the "Use date in plugin..."
// items, and handing them to the engine.

#include "settings/pluginhost.h"

namespace orv {

class TfmMain;
class TSettings;

/// Parameters 1, 2 and 3 as the settings hold them now; valid while `settings` is.
[[nodiscard]] TPluginParameters PluginParametersOf(const TSettings& settings);

/// Gives the engine the plug-ins while one is enabled, none otherwise (without
/// plug-ins the engine skips the days no set can have). Only while it is idle.
void SyncPluginDates(TfmMain& window);

/// At start-up, once the engine and the menu exist: the enabled plug-ins get the
/// editor and the program font (the language they had at discovery), the engine
/// gets the plug-ins and the menu their date commands.
void StartPluginsInWindow(TfmMain& window);

/// Refills "Use date in plugin..." with the enabled plug-ins that offer a date action.
void RebuildPluginMenu(TfmMain& window);

/// Enables the plug-in and sends it the parameters; false when it does not load.
bool EnablePluginInWindow(TfmMain& window, TPluginInfo& plugin);
/// Disables the plug-in: it saves its settings unless the program runs from
/// read-only media, and is unloaded.
void DisablePluginInWindow(TfmMain& window, TPluginInfo& plugin);

/// The plug-in's configuration with the main window disabled, waiting for an
/// asynchronous one; "Messages"/"14" when it has none. True when an enabled
/// plug-in reported a change (its dates must be computed again).
bool ConfigurePluginInWindow(TfmMain& window, TPluginInfo& plugin);

/// "Use date in plugin...": the plug-in registered with `index` gets the menu's day,
/// enabled first when it is not.
void UsePluginDate(TfmMain& window, int index);

/// After a change of the plug-ins' dates: the engine is given them anew and every
/// view refreshed, once the engine is idle.
void RefreshAfterPluginChange(TfmMain& window);

} // namespace orv
