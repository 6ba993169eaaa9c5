// The plug-in host as the engine's source of plug-in dates (kind 7) and the month
// grid's source of plug-in cell looks. These run on the engine's worker thread as
// well as on the user-interface thread.

#include "engine/eventkinds.h"
#include "settings/pluginhost.h"

namespace orv {
namespace {

using TLock = std::lock_guard<std::recursive_mutex>;

/// One answer of OVDGetDateContent, validated; the array goes back to the plug-in
/// whatever it held.
std::vector<TPluginItem> AskDateContent(const TPluginInfo& plugin, std::uint8_t mode, TDateTime date)
{
  const OVDSystemTime time = SystemTimeOf(date);
  OVDDateItem* items = nullptr;
  std::int32_t count = 0;
  plugin.exports.getDateContent(mode, &time, &items, &count);
  std::vector<TPluginItem> out = ItemsFrom(items, count);
  if (plugin.exports.freeDateContent)
    plugin.exports.freeDateContent(&items, count);
  return out;
}

} // namespace

void TPluginHost::DateContent(TDateTime date, std::uint8_t mode, std::vector<TEventRecord>& out) const
{
  for (const auto& [name, plugin] : m_plugins) {
    const TLock lock(*plugin.lock);
    if (!plugin.enabled || !plugin.exports.getDateContent)
      continue;
    for (TPluginItem& item : AskDateContent(plugin, mode, date)) {
      if (item.text.isEmpty())
        continue; // nothing to show
      TEventRecord r;
      r.text = std::move(item.text);
      r.dayType = DayTypeFlagOfKind(ekPlugin);
      r.mode = item.flags;
      r.listLook = std::move(item.listLook);
      r.calendarLook = std::move(item.calendarLook);
      out.push_back(std::move(r));
    }
  }
}

bool TPluginHost::CellFontPresent(TDateTime date) const
{
  const OVDSystemTime time = SystemTimeOf(date);
  for (const auto& [name, plugin] : m_plugins) {
    const TLock lock(*plugin.lock);
    if (plugin.enabled && plugin.exports.cellFontPresent && plugin.exports.cellFontPresent(&time) != 0)
      return true;
  }
  return false;
}

std::optional<TKzlFont> TPluginHost::CellLook(TDateTime date, const TKzlFont& pluginElement) const
{
  const OVDSystemTime time = SystemTimeOf(date);
  for (const auto& [name, plugin] : m_plugins) {
    const TLock lock(*plugin.lock);
    if (!plugin.enabled || !plugin.exports.getDateContent || !plugin.exports.cellFontPresent)
      continue;
    if (plugin.exports.cellFontPresent(&time) == 0)
      continue;
    const std::vector<TPluginItem> items = AskDateContent(plugin, OVD_MODE_CELL_LOOK, date);
    if (items.empty() || !(items.front().flags & OVD_ITEM_CELL_LOOK))
      continue;
    return items.front().calendarLook ? *items.front().calendarLook : pluginElement;
  }
  return std::nullopt;
}

} // namespace orv
