#include "mainwin/pluginactions.h"

#include "engine/dates.h"
#include "mainwin/computegate.h"
#include "mainwin/maincommands.h"
#include "mainwin/mainmenu.h"
#include "mainwin/mainwindow.h"
#include "mainwin/settingspages.h"
#include "settings/language.h"
#include "settings/messagetext.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QThread>

namespace orv {

TPluginParameters PluginParametersOf(const TSettings& settings)
{
  return {.languageId = settings.LanguageIdInUse(),
          .editor = settings.Program().editor,
          .font = &settings.Program().font};
}

void SyncPluginDates(TfmMain& window)
{
  const TPluginHost& host = window.Settings().PluginHost();
  window.Dates().SetPluginDates(host.EnabledPaths().isEmpty() ? nullptr : &host);
}

void StartPluginsInWindow(TfmMain& window)
{
  TSettings& settings = window.Settings();
  settings.PluginHost().EditorChanged(settings.Program().editor);
  settings.PluginHost().ProgramFontChanged(settings.Program().font);
  SyncPluginDates(window);
  RebuildPluginMenu(window);
}

void RebuildPluginMenu(TfmMain& window)
{
  std::vector<std::pair<QString, int>> items;
  for (const auto& [name, plugin] : window.Settings().PluginHost().Plugins())
    if (plugin.enabled && plugin.exports.useDate)
      items.emplace_back(name, plugin.index);
  window.Menu().SetPluginItems(items, [&window](int index) { UsePluginDate(window, index); });
}

bool EnablePluginInWindow(TfmMain& window, TPluginInfo& plugin)
{
  TSettings& settings = window.Settings();
  if (!settings.PluginHost().EnablePlugin(plugin, PluginParametersOf(settings)))
    return false;
  RebuildPluginMenu(window);
  return true;
}

void DisablePluginInWindow(TfmMain& window, TPluginInfo& plugin)
{
  TSettings& settings = window.Settings();
  settings.PluginHost().DisablePlugin(plugin, !settings.ReadOnlyMedia());
  RebuildPluginMenu(window);
}

bool ConfigurePluginInWindow(TfmMain& window, TPluginInfo& plugin)
{
  TSettings& settings = window.Settings();
  window.setEnabled(false);
  const std::optional<int> result =
      settings.PluginHost().Configure(plugin, PluginParametersOf(settings), !settings.ReadOnlyMedia(), [] {
        // The plug-in's own window is open: the program keeps answering until the
        // plug-in calls its done function.
        while (TPluginHost::ConfigurationPending()) {
          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
          QThread::msleep(1);
        }
      });
  window.setEnabled(true);
  if (!result) {
    window.Commands().Tell(MessageText(window.Language(), 14));
    return false;
  }
  return plugin.enabled && *result != 0;
}

void UsePluginDate(TfmMain& window, int index)
{
  TPluginInfo* plugin = window.Settings().PluginHost().FindByIndex(index);
  const auto& day = window.Menu().Context().day;
  if (!plugin || !day)
    return;
  const TDateTime date = day->date;
  if (!plugin->enabled) {
    if (!EnablePluginInWindow(window, *plugin))
      return;
    window.Pages().Plugins().Load(); // ticked in the list
    RefreshAfterPluginChange(window);
  }
  if (window.Settings().PluginHost().UseDate(*plugin, date))
    RefreshAfterPluginChange(window);
}

void RefreshAfterPluginChange(TfmMain& window)
{
  const auto refresh = [&window] {
    SyncPluginDates(window);
    window.RefreshAll();
  };
  if (!window.Gate().DeferWhileBusy(refresh))
    refresh();
}

} // namespace orv
