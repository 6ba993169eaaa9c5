// The plug-in host: discovery, loading and unloading, descriptions, parameters,
// configuration, the date command, saving and shutdown. The date-content requests
// are in pluginhost_dates.cpp.

#include "settings/pluginhost.h"

#include "settings/settingsgroups.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>

#include <algorithm>

namespace orv {
namespace {

using TLock = std::lock_guard<std::recursive_mutex>;

// The state of the one configuration that may run at a time: the done function
// the plug-in calls has no context argument.
std::atomic<bool> g_configurationPending{false};
std::atomic<int> g_configurationResult{0};

void ConfigurationDone(std::int32_t result)
{
  g_configurationResult.store(result & 0xFF);
  g_configurationPending.store(false);
}

template <class F> F Resolve(QLibrary& library, const char* name)
{
  return reinterpret_cast<F>(library.resolve(name));
}

/// Lets deferred deletions of the plug-in's objects run while its code is still
/// mapped. Only the user-interface thread has a queue to run.
void RunMessageQueueOnce()
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread())
    return;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TPluginInfo::TPluginInfo() = default;
TPluginInfo::~TPluginInfo() = default;
TPluginInfo::TPluginInfo(TPluginInfo&&) noexcept = default;
TPluginInfo& TPluginInfo::operator=(TPluginInfo&&) noexcept = default;

TPluginHost::~TPluginHost()
{
  Shutdown();
}

// --- Discovery --------------------------------------------------------------------

void TPluginHost::Discover(const TPluginDiscovery& discovery)
{
  Shutdown();
  m_plugins.clear();
  m_nextIndex = 0;
  const QDir folder(discovery.pluginsFolder);
  const QStringList subfolders = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& subfolder : subfolders) {
    const QDir sub(folder.filePath(subfolder));
    const QStringList files = sub.entryList({QStringLiteral("*.ovd")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
      if (!file.endsWith(QLatin1String(".ovd")))
        continue; // the name filter ignores case; the extension does not
      if (TryRegister(sub.filePath(file), discovery))
        break; // one plug-in per subfolder
    }
  }
}

bool TPluginHost::TryRegister(const QString& path, const TPluginDiscovery& discovery)
{
  if (discovery.skip && discovery.skip(path))
    return false;
  // A file registered already is not loaded a second time: Qt shares one library
  // between the QLibrary objects of a file, and unloading the refused second one
  // would unmap the registered plug-in's code.
  if (std::any_of(m_plugins.begin(), m_plugins.end(),
                  [&path](const auto& entry) { return entry.second.filePath == path; }))
    return false;
  TPluginInfo plugin;
  plugin.filePath = path;
  plugin.enabled = std::any_of(discovery.enabledPaths.begin(), discovery.enabledPaths.end(),
                               [&](const QString& p) { return p == path; });
  if (discovery.loading)
    discovery.loading(path);
  const auto done = [&discovery] {
    if (discovery.loading)
      discovery.loading(QString());
  };
  if (!LoadPlugin(plugin)) {
    done();
    return false;
  }
  if (discovery.languageId)
    SendParameter(plugin, OVD_PARAM_LANGUAGE, &*discovery.languageId);
  else
    SendParameter(plugin, OVD_PARAM_LANGUAGE, nullptr);
  std::array<char16_t, OVD_NAME_CAPACITY + 1> buffer{}; // one more: a terminator the plug-in cannot overwrite
  plugin.exports.getPluginName(buffer.data(), OVD_NAME_CAPACITY);
  const QString name = BoundedString(buffer.data(), OVD_NAME_CAPACITY);
  if (name.trimmed().isEmpty() || m_plugins.contains(name)) {
    // Not registered: nothing keeps it loaded.
    UnloadPlugin(plugin);
    done();
    return false;
  }
  plugin.name = name;
  plugin.index = m_nextIndex++;
  RefreshPluginInfo(plugin);
  if (!plugin.enabled)
    UnloadPlugin(plugin);
  done();
  m_plugins.emplace(name, std::move(plugin));
  return true;
}

bool TPluginHost::AddFile(const QString& path, std::optional<std::int32_t> languageId)
{
  return TryRegister(
      path,
      TPluginDiscovery{
          .pluginsFolder = {}, .enabledPaths = {path}, .languageId = languageId, .skip = {}, .loading = {}});
}

TPluginInfo* TPluginHost::Find(const QString& name)
{
  const auto it = m_plugins.find(name);
  return it == m_plugins.end() ? nullptr : &it->second;
}

TPluginInfo* TPluginHost::FindByIndex(int index)
{
  for (auto& [name, plugin] : m_plugins)
    if (plugin.index == index)
      return &plugin;
  return nullptr;
}

QStringList TPluginHost::EnabledPaths() const
{
  QStringList paths;
  for (const auto& [name, plugin] : m_plugins)
    if (plugin.enabled)
      paths << plugin.filePath;
  return paths;
}

QStringList TPluginHost::SelectionToSave(const QStringList& selected) const
{
  QStringList paths = EnabledPaths();
  for (const QString& path : selected) {
    const bool registered = std::any_of(m_plugins.begin(), m_plugins.end(),
                                        [&path](const auto& entry) { return entry.second.filePath == path; });
    if (!registered && !paths.contains(path))
      paths << path;
  }
  return paths;
}

// --- Libraries --------------------------------------------------------------------

bool TPluginHost::LoadPlugin(TPluginInfo& plugin)
{
  const TLock lock(*plugin.lock);
  if (plugin.Loaded())
    return true;
  auto library = std::make_unique<QLibrary>(plugin.filePath);
  // Symbols resolved at load: a library with a missing dependency fails here, not
  // in the middle of a call.
  library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (!library->load())
    return false;
  TPluginExports e;
  e.getPluginName = Resolve<OVDGetPluginNameFn>(*library, "OVDGetPluginName");
  if (!e.getPluginName) {
    library->unload();
    return false;
  }
  e.pluginInit = Resolve<OVDPluginInitFn>(*library, "OVDPluginInit");
  e.pluginFree = Resolve<OVDPluginFreeFn>(*library, "OVDPluginFree");
  e.getPluginInfo = Resolve<OVDGetPluginInfoFn>(*library, "OVDGetPluginInfo");
  e.setParameter = Resolve<OVDSetParameterFn>(*library, "OVDSetParameter");
  e.configure = Resolve<OVDConfigureFn>(*library, "OVDConfigure");
  e.saveSettings = Resolve<OVDSaveSettingsFn>(*library, "OVDSaveSettings");
  e.getDateContent = Resolve<OVDGetDateContentFn>(*library, "OVDGetDateContent");
  e.cellFontPresent = Resolve<OVDCellFontPresentFn>(*library, "OVDCellFontPresent");
  e.freeDateContent = Resolve<OVDFreeDateContentFn>(*library, "OVDFreeDateContent");
  e.useDate = Resolve<OVDUseDateFn>(*library, "OVDUseDate");
  plugin.library = std::move(library);
  plugin.exports = e;
  if (e.pluginInit)
    e.pluginInit(plugin.enabled);
  return true;
}

void TPluginHost::UnloadPlugin(TPluginInfo& plugin)
{
  const TLock lock(*plugin.lock);
  if (!plugin.Loaded())
    return;
  if (plugin.exports.pluginFree)
    plugin.exports.pluginFree(plugin.enabled);
  RunMessageQueueOnce();
  plugin.exports = {};
  if (plugin.library)
    plugin.library->unload();
  plugin.library.reset();
}

void TPluginHost::RefreshPluginInfo(TPluginInfo& plugin)
{
  const TLock lock(*plugin.lock);
  if (!plugin.exports.getPluginInfo)
    return;
  // One spare field after the five, so a plug-in that fills the last field to the
  // end still leaves the buffer terminated.
  std::array<char16_t, (OVD_INFO_FIELDS + 1) * OVD_INFO_CAPACITY> buffer{};
  plugin.exports.getPluginInfo(buffer.data(), OVD_INFO_CAPACITY);
  for (int i = 0; i < OVD_INFO_FIELDS; ++i)
    plugin.description[static_cast<std::size_t>(i)] =
        BoundedString(buffer.data() + i * OVD_INFO_CAPACITY, OVD_INFO_CAPACITY);
}

// --- Enabling and parameters ------------------------------------------------------

bool TPluginHost::SendParameter(TPluginInfo& plugin, std::int32_t id, const void* value)
{
  const TLock lock(*plugin.lock);
  if (!plugin.exports.setParameter)
    return false;
  return plugin.exports.setParameter(id, value, plugin.enabled) != 0;
}

/// The program-font record of parameter 3 with the name it points to.
struct TFontRecord {
  explicit TFontRecord(const TFontSpec& font)
      : name(font.name.toStdU16String())
      , record{.name = nullptr,
               .size = font.size,
               .style = font.style,
               .color = static_cast<std::int32_t>(font.color),
               .charset = static_cast<std::uint8_t>(font.charset)}
  {
    record.name = name.c_str();
  }
  std::u16string name;
  OVDProgramFont record;
};

void TPluginHost::SendParameters(TPluginInfo& plugin, const TPluginParameters& parameters)
{
  const std::int32_t language = parameters.languageId.value_or(0);
  SendParameter(plugin, OVD_PARAM_LANGUAGE, &language);
  const std::u16string editor = parameters.editor.toStdU16String();
  SendParameter(plugin, OVD_PARAM_EDITOR, editor.c_str());
  if (parameters.font) {
    const TFontRecord font(*parameters.font);
    SendParameter(plugin, OVD_PARAM_FONT, &font.record);
  }
}

bool TPluginHost::EnablePlugin(TPluginInfo& plugin, const TPluginParameters& parameters)
{
  const TLock lock(*plugin.lock);
  const bool was = plugin.enabled;
  plugin.enabled = true;
  if (!LoadPlugin(plugin)) {
    plugin.enabled = was;
    return false;
  }
  SendParameters(plugin, parameters);
  return true;
}

void TPluginHost::DisablePlugin(TPluginInfo& plugin, bool mayWrite)
{
  const TLock lock(*plugin.lock);
  plugin.enabled = false;
  if (mayWrite && plugin.exports.saveSettings)
    plugin.exports.saveSettings();
  UnloadPlugin(plugin);
}

void TPluginHost::LanguageChanged(std::optional<std::int32_t> languageId)
{
  for (auto& [name, plugin] : m_plugins) {
    const TLock lock(*plugin.lock);
    if (!plugin.enabled && !LoadPlugin(plugin))
      continue;
    if (SendParameter(plugin, OVD_PARAM_LANGUAGE, languageId ? &*languageId : nullptr))
      RefreshPluginInfo(plugin);
    if (!plugin.enabled)
      UnloadPlugin(plugin);
  }
}

void TPluginHost::EditorChanged(const QString& editor)
{
  const std::u16string path = editor.toStdU16String();
  for (auto& [name, plugin] : m_plugins)
    if (plugin.enabled)
      SendParameter(plugin, OVD_PARAM_EDITOR, path.c_str());
}

void TPluginHost::ProgramFontChanged(const TFontSpec& font)
{
  const TFontRecord record(font);
  for (auto& [name, plugin] : m_plugins)
    if (plugin.enabled)
      SendParameter(plugin, OVD_PARAM_FONT, &record.record);
}

// --- Configuration, the date command, saving, shutdown ----------------------------

bool TPluginHost::ConfigurationPending() noexcept
{
  return g_configurationPending.load();
}

std::optional<int> TPluginHost::Configure(TPluginInfo& plugin, const TPluginParameters& parameters,
                                          bool mayWrite, const std::function<void()>& wait)
{
  std::unique_lock lock(*plugin.lock);
  const bool enabled = plugin.enabled;
  if (!enabled) {
    if (!LoadPlugin(plugin))
      return std::nullopt;
    SendParameters(plugin, parameters);
  }
  const auto finish = [&](std::optional<int> result) {
    if (!enabled) {
      if (result && *result != 0 && mayWrite && plugin.exports.saveSettings)
        plugin.exports.saveSettings();
      UnloadPlugin(plugin);
    }
    return result;
  };
  if (!plugin.exports.configure)
    return finish(std::nullopt);
  g_configurationResult.store(0);
  g_configurationPending.store(true);
  int result = plugin.exports.configure(enabled, &ConfigurationDone);
  if (result == OVD_CONFIG_ASYNC) {
    // The plug-in's window is open: the worker may ask it for dates meanwhile.
    lock.unlock();
    if (wait)
      wait();
    lock.lock();
    result = g_configurationResult.load();
  }
  g_configurationPending.store(false);
  if (result != 0)
    RefreshPluginInfo(plugin);
  return finish(result);
}

bool TPluginHost::UseDate(TPluginInfo& plugin, TDateTime date)
{
  const TLock lock(*plugin.lock);
  if (!plugin.Loaded() || !plugin.exports.useDate)
    return false;
  const OVDSystemTime time = SystemTimeOf(date);
  return plugin.exports.useDate(&time) != 0;
}

void TPluginHost::SaveSettings()
{
  for (auto& [name, plugin] : m_plugins) {
    const TLock lock(*plugin.lock);
    if (plugin.enabled && plugin.exports.saveSettings)
      plugin.exports.saveSettings();
  }
}

void TPluginHost::Shutdown()
{
  for (auto& [name, plugin] : m_plugins)
    UnloadPlugin(plugin);
}

} // namespace orv
