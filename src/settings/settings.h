#pragma once

// TSettings: every user setting, the program's folders and a few machine facts
//. It reads the settings file when it is constructed and writes it back
// on "Save settings" and when it is destroyed. Qt Core only: the GUI hands in the
// screen's work area and its design font as plain values, the command line hands in
// nothing and gets a 1920 x 1040 work area.

#include "engine/calendarmath.h"
#include "engine/eventkinds.h"
#include "engine/kzlfont.h"
#include "engine/setfile.h"
#include "platform/inifile.h"
#include "platform/machinefacts.h"
#include "settings/languageinfo.h"
#include "settings/settingsgroups.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class TPluginHost;

/// The product display name: the Name of the autostart entry (on Windows the name
/// of the "Run" value).
inline constexpr char kProductDisplayName[] = "Orvanta";

/// A message for the user. TSettings never shows dialogs; the GUI connects the
/// sink to its message dialog (with an OK button) and translates the text by
/// section and key, the command line prints `defaultText`.
struct TSettingsMessage {
  QString section;     // language section: "Messages"
  QString key;         // "18" (autostart entry), "33" (settings file not accessible)
  QString defaultText; // the built-in English text, with "%0" for the first argument
  QStringList args;
};
using TSettingsMessageSink = std::function<void(const TSettingsMessage&)>;

/// "Messages" key of the notice that the user's dates folder is missing
/// (%0 the user's folder, %1 the folder used instead; read with unescaping).
inline constexpr int kMissingDatesFolderMessage = 37;
/// "Messages" key of the notice that a plug-in ended the program while it was
/// being loaded and is skipped (%0 its file).
inline constexpr int kPluginCrashedMessage = 41;

/// What the caller knows about the desktop and what tests need to pin down.
struct TSettingsEnvironment {
  /// The main window's design font: the default of the "Font.*" keys.
  TFontSpec designFont = DefaultDesignFont();
  /// The desktop without panels (the primary screen's available geometry). Without
  /// one (no GUI) kFallbackWorkArea is used.
  std::optional<QRect> workArea;
  /// The popup window's frame and title height (a tool window's small caption plus
  /// two sizing frames); the default of "PopupWindow.Height" is this + 200.
  int popupNonClientHeight = 30;
  /// Receives the failures to report; may be empty.
  TSettingsMessageSink messages;

  /// Drive facts of the program folder; nullopt asks the file system. Set this to
  /// simulate read-only media (tests run as root, whom permissions do not stop).
  std::optional<TDriveFacts> driveFacts;
  /// nullopt runs the write test on the settings file; a value overrides it.
  std::optional<bool> noWritePermission;
  /// Today's date; nullopt takes the system clock.
  std::optional<TDateTime> today;
  /// The documents folder (without "Dates"); empty asks QStandardPaths.
  QString documentsFolder;
  /// The folder of the autostart entry; empty means $XDG_CONFIG_HOME/autostart.
  QString autostartFolder;
  /// The user's configuration and data folders of an installed program; empty means
  /// $XDG_CONFIG_HOME and $XDG_DATA_HOME.
  QString userConfigHome;
  QString userDataHome;

  /// Write or remove the autostart entry when "Program" is saved.
  bool syncAutostartEntry = true;
  /// Save at destruction (Save(true)).
  bool saveAtExit = true;
  /// Find and load the plug-ins at construction.
  bool loadPlugins = true;
  /// Keep a marker file while a plug-in loads, so a plug-in that crashes the
  /// program is skipped at the next start.
  bool guardPluginLoading = true;
  /// Make the program folder the current directory, so relative paths in the
  /// settings (a scheme file, an editor) resolve beside the program.
  bool changeCurrentDirectory = true;
  /// Copy "default.sch" to a missing "current.sch" at construction; without the
  /// copy the default scheme is read in its place.
  bool copyDefaultScheme = true;

  /// The environment of the command line (--ini FILE): no screen, the settings are
  /// only read; nothing is written unless it calls Save itself, the autostart entry
  /// is never touched and the current directory stays.
  [[nodiscard]] static TSettingsEnvironment CommandLine()
  {
    TSettingsEnvironment env;
    env.syncAutostartEntry = false;
    env.saveAtExit = false;
    env.changeCurrentDirectory = false;
    env.copyDefaultScheme = false;
    env.guardPluginLoading = false;
    return env;
  }
};

class TSettings {
public:
  /// The program's own construction: the settings file is `exePath` with the
  /// extension ".ini". Reads the file (Load), builds the language list and reads the
  /// plug-in selection.
  explicit TSettings(const QString& exePath, TSettingsEnvironment env = {});
  /// The same with an explicit settings file (the command line's --ini FILE); the
  /// folders are still those beside `exePath`.
  TSettings(const QString& exePath, const QString& settingsFile, TSettingsEnvironment env);
  /// Saves at exit (Save(true)) when the environment asks for it.
  ~TSettings();

  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;
  TSettings(TSettings&&) = delete;
  TSettings& operator=(TSettings&&) = delete;

  // --- The file ---------------------------------------------------------------------

  /// Reads every section into the groups, in the order the file keeps them. When the file cannot
  /// be read the message "Messages"/"33" is reported and every value keeps what it
  /// had; false then. A missing file is not a failure: it gives the defaults.
  bool Load();
  /// Writes the groups. Nothing is written on read-only media or
  /// without write permission. With `atExit` and "SaveSettingsOnExit" off only that
  /// key is written. The first full save of a file that was not UTF-8 adds
  /// "FileInfo"/"Encoding" = "UTF-8" and writes the file as UTF-8. The file is
  /// replaced atomically. True when the file was written.
  bool Save(bool atExit);
  /// Writes only the weekend moves and their options ("MoveWeekendParemeters" and
  /// "MoveWeekend"), atomically, under the same conditions as Save; true when the
  /// file was written.
  bool SaveMoveWeekend();

  /// Opens the settings file in its detected encoding into memory (a missing file
  /// opens empty); false, after reporting "33", when it cannot be read. Other code
  /// that read or write a section themselves (the plug-in loader) use this pair.
  bool OpenSettingsFile();
  /// Frees the in-memory file, first writing it back atomically when `update` is
  /// true; false when that write failed (reported as "33").
  bool CloseSettingsFile(bool update);
  /// The open file; nullptr when closed.
  [[nodiscard]] TIniFile* SettingsFile() noexcept { return m_ini ? &*m_ini : nullptr; }
  /// Whether the open (or last opened) file is UTF-8.
  [[nodiscard]] bool SettingsFileIsUtf8() const noexcept { return m_fileUtf8; }

  /// Every group back to its built-in value (the value of a missing key).
  void ResetToDefaults();

  // --- View mode --------------------------------------------------------------------

  [[nodiscard]] int ViewMode() const noexcept { return m_viewMode; }
  /// 1 selects the monthly view, anything else the yearly one; the value is copied
  /// into every group with ".Monthly" keys.
  void SetViewMode(int viewMode) noexcept;

  // --- Groups -----------------------------------------------------------------------

  [[nodiscard]] TProgram& Program() noexcept { return m_program; }
  [[nodiscard]] const TProgram& Program() const noexcept { return m_program; }
  [[nodiscard]] TState& State() noexcept { return m_state; }
  [[nodiscard]] const TState& State() const noexcept { return m_state; }
  [[nodiscard]] TCalendarGridParameters& CalendarGrid() noexcept { return m_calendarGrid; }
  [[nodiscard]] const TCalendarGridParameters& CalendarGrid() const noexcept { return m_calendarGrid; }
  [[nodiscard]] TCalendarParameters& Calendar() noexcept { return m_calendar; }
  [[nodiscard]] const TCalendarParameters& Calendar() const noexcept { return m_calendar; }
  [[nodiscard]] TEventListParameters& EventList() noexcept { return m_eventList; }
  [[nodiscard]] const TEventListParameters& EventList() const noexcept { return m_eventList; }
  [[nodiscard]] TPopupWindowParameters& PopupWindow() noexcept { return m_popupWindow; }
  [[nodiscard]] const TPopupWindowParameters& PopupWindow() const noexcept { return m_popupWindow; }
  [[nodiscard]] TYearPanelParameters& YearPanel() noexcept { return m_yearPanel; }
  [[nodiscard]] const TYearPanelParameters& YearPanel() const noexcept { return m_yearPanel; }
  [[nodiscard]] TStatusBarParameters& StatusBar() noexcept { return m_statusBar; }
  [[nodiscard]] const TStatusBarParameters& StatusBar() const noexcept { return m_statusBar; }
  [[nodiscard]] TSettingsPanelParameters& SettingsPanel() noexcept { return m_settingsPanel; }
  [[nodiscard]] const TSettingsPanelParameters& SettingsPanel() const noexcept { return m_settingsPanel; }
  [[nodiscard]] TMoveWeekendParameters& MoveWeekend() noexcept { return m_moveWeekend; }
  [[nodiscard]] const TMoveWeekendParameters& MoveWeekend() const noexcept { return m_moveWeekend; }
  [[nodiscard]] TLimitations& Limitations() noexcept { return m_limitations; }
  [[nodiscard]] const TLimitations& Limitations() const noexcept { return m_limitations; }
  [[nodiscard]] TFontScheme& FontScheme() noexcept { return m_fontScheme; }
  [[nodiscard]] const TFontScheme& FontScheme() const noexcept { return m_fontScheme; }
  [[nodiscard]] TPriorities& Priorities() noexcept { return m_priorities; }
  [[nodiscard]] const TPriorities& Priorities() const noexcept { return m_priorities; }
  [[nodiscard]] TDatesSetsParameters& DatesSets() noexcept { return m_datesSets; }
  [[nodiscard]] const TDatesSetsParameters& DatesSets() const noexcept { return m_datesSets; }
  [[nodiscard]] TPluginsParameters& Plugins() noexcept { return m_plugins; }
  [[nodiscard]] const TPluginsParameters& Plugins() const noexcept { return m_plugins; }
  [[nodiscard]] TExport& Export() noexcept { return m_export; }
  [[nodiscard]] const TExport& Export() const noexcept { return m_export; }
  [[nodiscard]] TDateFormats& DateFormats() noexcept { return m_dateFormats; }
  [[nodiscard]] const TDateFormats& DateFormats() const noexcept { return m_dateFormats; }
  [[nodiscard]] TPeriodicalDateFormats& PeriodicalDateFormats() noexcept { return m_periodicalFormats; }
  [[nodiscard]] const TPeriodicalDateFormats& PeriodicalDateFormats() const noexcept
  {
    return m_periodicalFormats;
  }
  [[nodiscard]] TStatusBarFormats& StatusBarFormats() noexcept { return m_statusBarFormats; }
  [[nodiscard]] const TStatusBarFormats& StatusBarFormats() const noexcept { return m_statusBarFormats; }
  [[nodiscard]] TEditEventDialogParameters& EditEventDialog() noexcept { return m_editEventDialog; }
  [[nodiscard]] const TEditEventDialogParameters& EditEventDialog() const noexcept
  {
    return m_editEventDialog;
  }
  /// The global celebration formats (local = false).
  [[nodiscard]] TCelebrationFormats& CelebrationFormats() noexcept { return m_celebrationFormats; }
  [[nodiscard]] const TCelebrationFormats& CelebrationFormats() const noexcept
  {
    return m_celebrationFormats;
  }

  /// File names (without folder) of the selected sets of a type, read from and
  /// written to "CommonDatesSelected", "PersonalDatesSelected", "ExtendedDatesSelected".
  [[nodiscard]] QStringList& SelectedSets(TSetType type) noexcept;
  [[nodiscard]] const QStringList& SelectedSets(TSetType type) const noexcept;
  /// Full paths of the enabled plug-ins ("OVDPluginsSelected"), for the plug-in
  /// loader.
  [[nodiscard]] QStringList& SelectedPlugins() noexcept { return m_selectedPlugins; }
  [[nodiscard]] const QStringList& SelectedPlugins() const noexcept { return m_selectedPlugins; }

  // --- Plug-ins ---------------------------------------------------------------------

  /// The plug-ins found at construction (none when the environment said not to
  /// load them). Save takes the enabled ones from here.
  [[nodiscard]] TPluginHost& PluginHost() noexcept;
  [[nodiscard]] const TPluginHost& PluginHost() const noexcept;
  /// The Windows language identifier of the language in use; nullopt for the
  /// built-in English.
  [[nodiscard]] std::optional<std::int32_t> LanguageIdInUse() const;

  // --- Scheme -----------------------------------------------------------------------

  /// The 41 scheme elements. Built-in values until the scheme file is read
  ///.
  [[nodiscard]] std::vector<TKzlFont>& SchemeElements() noexcept { return m_schemeElements; }
  [[nodiscard]] const std::vector<TKzlFont>& SchemeElements() const noexcept { return m_schemeElements; }
  [[nodiscard]] const TKzlFont& SchemeElement(int index) const
  {
    return m_schemeElements.at(static_cast<std::size_t>(index));
  }
  /// Markers by element index; an index never set reads as mkNone.
  [[nodiscard]] std::map<int, TMarker>& Markers() noexcept { return m_markers; }
  [[nodiscard]] const std::map<int, TMarker>& Markers() const noexcept { return m_markers; }
  [[nodiscard]] TMarker MarkerOf(int element) const;

  // --- Language list ----------------------------------------------------------------

  /// The language files found in LanguageFolder, by display name.
  [[nodiscard]] TUnicodeStringLanguageInfo& Languages() noexcept { return m_languages; }
  [[nodiscard]] const TUnicodeStringLanguageInfo& Languages() const noexcept { return m_languages; }
  /// Rebuilds Languages() from LanguageFolder. Called once at construction.
  void RebuildLanguageList();

  // --- Folders and machine facts ----------------------------------------------------

  [[nodiscard]] const TContextFiles& Files() const noexcept { return m_files; }
  /// Re-chooses DatesFolder from "LocationItemIndex" (0 program, 1 documents, 2 user
  /// defined); in place of a user-defined folder that does not exist it takes
  /// ProgramDatesFolder, leaving UserDefinedFolder as it is. Call after changing
  /// either.
  void ResolveDatesFolder();
  void SetUserDefinedFolder(const QString& folder);
  /// Recomputes LanguageFileName from the "Language" value.
  void UpdateLanguageFileName();

  /// True while "LocationItemIndex" chooses the user-defined folder and that folder
  /// does not exist (an unmounted USB or network drive): DatesFolder is then
  /// ProgramDatesFolder for this session, while UserDefinedFolder keeps the user's
  /// folder and is saved as it is.
  [[nodiscard]] bool UserDefinedFolderMissing() const noexcept { return m_userFolderMissing; }

  // --- Notices ----------------------------------------------------------------------

  /// What the user should hear about once, after the main window is first shown:
  /// nothing failed, but the program chose something in the user's place (Load adds
  /// kMissingDatesFolderMessage when UserDefinedFolderMissing). Unlike the message
  /// sink, which reports failures as they happen, notices wait in this list; the
  /// main window shows each with the message dialog (an OK button), its text
  /// `ReadText(section, key, defaultText, true)` filled with `args` by FormatText,
  /// and then calls ClearNotices.
  [[nodiscard]] const std::vector<TSettingsMessage>& Notices() const noexcept { return m_notices; }
  /// Adds a notice unless an equal one (section, key, arguments) is waiting.
  void AddNotice(TSettingsMessage notice);
  void ClearNotices() noexcept { m_notices.clear(); }

  [[nodiscard]] bool RunsFromFixedDrive() const noexcept { return m_files.runsFromFixedDrive; }
  [[nodiscard]] bool ReadOnlyMedia() const noexcept { return m_files.readOnlyMedia; }
  [[nodiscard]] bool NoWritePermission() const noexcept { return m_files.noWritePermission; }
  [[nodiscard]] const QRect& WorkArea() const noexcept { return m_workArea; }
  [[nodiscard]] int PopupNonClientHeight() const noexcept { return m_popupNonClientHeight; }
  [[nodiscard]] const TFontSpec& DesignFont() const noexcept { return m_designFont; }

  /// Today as taken at construction.
  [[nodiscard]] TDateTime Today() const noexcept { return m_today; }
  /// A new day (midnight passed, or the user set the date): everything that marks
  /// today reads it from here.
  void SetToday(TDateTime today) noexcept { m_today = today; }
  /// The shown year and month; today's at construction.
  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int Month() const noexcept { return m_month; }
  void SetYear(int year) noexcept { m_year = year; }
  void SetMonth(int month) noexcept { m_month = month; }

private:
  void Construct(const QString& exePath, const QString& settingsFile);
  void ComputeFolders(const QString& exePath, const QString& settingsFile);
  void PrepareCurrentScheme();
  void ApplyMonthlyCentring();
  void SwitchToUtf8();
  void SyncAutostartEntry();
  void Report(const QString& key, const QString& defaultText, const QStringList& args = {}) const;
  void ReportFileAccess() const;
  void NoticeMissingUserFolder();
  void DiscoverPlugins();

  TSettingsEnvironment m_env;
  TContextFiles m_files;
  QRect m_workArea;
  int m_popupNonClientHeight = 0;
  TFontSpec m_designFont;
  TDateTime m_today = 0;
  int m_year = 0;
  int m_month = 0;

  std::optional<TIniFile> m_ini; // while the file is open
  bool m_fileUtf8 = false;
  bool m_writeBom = false; // a file that was UTF-8 when opened is written with the mark

  int m_viewMode = vmYearly;
  TProgram m_program;
  TState m_state;
  TCalendarGridParameters m_calendarGrid;
  TPopupWindowParameters m_popupWindow;
  TMoveWeekendParameters m_moveWeekend;
  TCalendarParameters m_calendar;
  TLimitations m_limitations;
  TFontScheme m_fontScheme;
  TPriorities m_priorities;
  TExport m_export;
  TDateFormats m_dateFormats;
  TPeriodicalDateFormats m_periodicalFormats;
  TStatusBarFormats m_statusBarFormats;
  TYearPanelParameters m_yearPanel;
  TStatusBarParameters m_statusBar;
  TSettingsPanelParameters m_settingsPanel;
  TEventListParameters m_eventList;
  TDatesSetsParameters m_datesSets;
  TPluginsParameters m_plugins;
  TEditEventDialogParameters m_editEventDialog;
  TCelebrationFormats m_celebrationFormats{.local = false};
  std::array<QStringList, 3> m_selectedSets; // by TSetType
  QStringList m_selectedPlugins;
  std::unique_ptr<TPluginHost> m_pluginHost;
  bool m_pluginsDiscovered = false;

  std::vector<TKzlFont> m_schemeElements;
  std::map<int, TMarker> m_markers;
  TUnicodeStringLanguageInfo m_languages;
  bool m_userFolderMissing = false;
  std::vector<TSettingsMessage> m_notices;
};

} // namespace orv
