#pragma once

// The plug-in host: the plug-ins found in the subfolders of the plug-ins folder,
// their libraries, and every call the program makes into them. The host is also
// the engine's source of plug-in dates (kind 7).
//
// Threads: the date-content calls (DateContent, CellFontPresent, CellLook) may
// come from the engine's worker thread, everything else runs on the user-interface
// thread. Each plug-in has its own lock, held around every call into it and every
// change of its library, so a plug-in is never called from two threads at once and
// never unloaded under a worker's call. The map itself is built once, at discovery.

#include "engine/plugindates.h"
#include "settings/pluginrecords.h"

#include <orvanta_plugin.h>

#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

class QLibrary;

namespace orv {

struct TFontSpec;

/// The exports of one plug-in; null when not exported or while unloaded.
struct TPluginExports {
  OVDGetPluginNameFn getPluginName = nullptr;
  OVDPluginInitFn pluginInit = nullptr;
  OVDPluginFreeFn pluginFree = nullptr;
  OVDGetPluginInfoFn getPluginInfo = nullptr;
  OVDSetParameterFn setParameter = nullptr;
  OVDConfigureFn configure = nullptr;
  OVDSaveSettingsFn saveSettings = nullptr;
  OVDGetDateContentFn getDateContent = nullptr;
  OVDCellFontPresentFn cellFontPresent = nullptr;
  OVDFreeDateContentFn freeDateContent = nullptr;
  OVDUseDateFn useDate = nullptr;
};

/// One registered plug-in.
struct TPluginInfo {
  TPluginInfo();
  ~TPluginInfo();
  TPluginInfo(TPluginInfo&&) noexcept;
  TPluginInfo& operator=(TPluginInfo&&) noexcept;

  bool enabled = false;
  QString filePath; // full path of the ".ovd" file
  std::unique_ptr<QLibrary> library;
  int index = -1;                                   // order of registration, from 0
  QString name;                                     // from OVDGetPluginName, unique in the map
  std::array<QString, OVD_INFO_FIELDS> description; // long name, author, version, e-mail, comment
  TPluginExports exports;
  std::unique_ptr<std::recursive_mutex> lock = std::make_unique<std::recursive_mutex>();

  [[nodiscard]] bool Loaded() const noexcept { return exports.getPluginName != nullptr; }
};

/// The plug-ins by name, in plain code-unit order: the order they are consulted in.
using TUnicodeStringPluginInfoMap = std::map<QString, TPluginInfo>;

/// What discovery needs to know besides the folder.
struct TPluginDiscovery {
  QString pluginsFolder;                  // ends with the delimiter
  QStringList enabledPaths;               // "OVDPluginsSelected"
  std::optional<std::int32_t> languageId; // nullopt for the built-in English
  /// Whether a file is to be skipped without loading it (it crashed an earlier start).
  std::function<bool(const QString& path)> skip;
  /// Called with a file's path before it is first loaded and with an empty string
  /// once it is registered or refused: the caller keeps a marker on disk in between.
  std::function<void(const QString& path)> loading;
};

/// The parameters EnablePlugin sends.
struct TPluginParameters {
  std::optional<std::int32_t> languageId; // nullopt for the built-in English: sent as 0
  QString editor;
  const TFontSpec* font = nullptr; // the program font; none sent when null
};

class TPluginHost final : public IPluginDates {
public:
  TPluginHost() = default;
  ~TPluginHost() override; // Shutdown
  TPluginHost(const TPluginHost&) = delete;
  TPluginHost& operator=(const TPluginHost&) = delete;

  /// Fills the map from the subfolders of the folder, taking at most one plug-in
  /// per subfolder (subfolders and files in name order). Enabled plug-ins stay
  /// loaded, the others are unloaded again.
  void Discover(const TPluginDiscovery& discovery);

  /// Registers one more file as an enabled plug-in, as discovery would (the command
  /// line's --plugin). False when it is not a plug-in or its name is taken.
  bool AddFile(const QString& path, std::optional<std::int32_t> languageId);

  [[nodiscard]] const TUnicodeStringPluginInfoMap& Plugins() const noexcept { return m_plugins; }
  [[nodiscard]] TPluginInfo* Find(const QString& name);
  [[nodiscard]] TPluginInfo* FindByIndex(int index);
  /// Full paths of the enabled plug-ins, for "OVDPluginsSelected".
  [[nodiscard]] QStringList EnabledPaths() const;
  /// The enabled plug-ins, then those of `selected` that belong to no registered
  /// plug-in (a file missing or skipped this session stays enabled for the next).
  [[nodiscard]] QStringList SelectionToSave(const QStringList& selected) const;

  /// Loads the library unless loaded, resolves the exports and calls OVDPluginInit.
  /// False when it does not load or lacks OVDGetPluginName.
  static bool LoadPlugin(TPluginInfo& plugin);
  /// OVDPluginFree, then the library is freed and the exports cleared.
  static void UnloadPlugin(TPluginInfo& plugin);
  /// Re-reads the five description fields.
  static void RefreshPluginInfo(TPluginInfo& plugin);

  /// Enables and loads the plug-in and sends it parameters 1, 2 and 3. False (the
  /// plug-in stays disabled) when it does not load.
  bool EnablePlugin(TPluginInfo& plugin, const TPluginParameters& parameters);
  /// Disables the plug-in: it saves its settings first when `mayWrite`.
  void DisablePlugin(TPluginInfo& plugin, bool mayWrite);

  /// Parameter 1 to every plug-in, loading the disabled ones for the call; a true
  /// answer re-reads the description.
  void LanguageChanged(std::optional<std::int32_t> languageId);
  /// Parameter 2 to every enabled plug-in.
  void EditorChanged(const QString& editor);
  /// Parameter 3 to every enabled plug-in.
  void ProgramFontChanged(const TFontSpec& font);

  /// Runs the plug-in's configuration, loading a disabled plug-in for it. nullopt
  /// when it has none (or does not load); else the final result (0 unchanged, 1
  /// changed). When the plug-in answers 2, `wait` runs until ConfigurationPending()
  /// turns false (the plug-in called its done function).
  std::optional<int> Configure(TPluginInfo& plugin, const TPluginParameters& parameters, bool mayWrite,
                               const std::function<void()>& wait);
  /// True between an answer of 2 and the plug-in's call of the done function.
  [[nodiscard]] static bool ConfigurationPending() noexcept;

  /// "Use date in plugin...": true when the plug-in asks for a redraw.
  bool UseDate(TPluginInfo& plugin, TDateTime date);
  /// OVDSaveSettings of every enabled plug-in.
  void SaveSettings();
  /// Unloads every loaded plug-in.
  void Shutdown();

  // IPluginDates: may run on the worker thread.
  void DateContent(TDateTime date, std::uint8_t mode, std::vector<TEventRecord>& out) const override;
  [[nodiscard]] bool CellFontPresent(TDateTime date) const override;
  /// The cell look of the first enabled plug-in that has one (the cell-look request
  /// with mode 4); `pluginElement` when that plug-in's item carries no look.
  [[nodiscard]] std::optional<TKzlFont> CellLook(TDateTime date, const TKzlFont& pluginElement) const;

private:
  /// The steps of discovery for one file; true when it was registered.
  bool TryRegister(const QString& path, const TPluginDiscovery& discovery);
  static bool SendParameter(TPluginInfo& plugin, std::int32_t id, const void* value);
  static void SendParameters(TPluginInfo& plugin, const TPluginParameters& parameters);

  TUnicodeStringPluginInfoMap m_plugins;
  int m_nextIndex = 0;
};

} // namespace orv
