// TSettings: construction, folders, machine facts, the view mode and the file pair
// OpenSettingsFile / CloseSettingsFile. Load and Save are in settings_load.cpp and
// settings_save.cpp.

#include "settings/settings.h"

#include "platform/autostart.h"
#include "platform/installlayout.h"
#include "platform/textencoding.h"
#include "settings/fontscheme.h"
#include "settings/pluginhost.h"
#include "settings/texttable.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

const QString kFileInfoSection = QStringLiteral("FileInfo");

QString WithDelimiter(QString folder)
{
  if (!folder.isEmpty() && !folder.endsWith(u'/'))
    folder += u'/';
  return folder;
}

TDateTime SystemToday()
{
  const QDate today = QDate::currentDate();
  return EncodeDate(today.year(), today.month(), today.day());
}

} // namespace

TSettings::TSettings(const QString& exePath, TSettingsEnvironment env)
    : m_env(std::move(env))
    , m_pluginHost(std::make_unique<TPluginHost>())
{
  Construct(exePath, {});
}

TSettings::TSettings(const QString& exePath, const QString& settingsFile, TSettingsEnvironment env)
    : m_env(std::move(env))
    , m_pluginHost(std::make_unique<TPluginHost>())
{
  Construct(exePath, settingsFile);
}

TSettings::~TSettings()
{
  if (m_env.saveAtExit)
    Save(true);
  m_pluginHost->Shutdown();
}

void TSettings::Construct(const QString& exePath, const QString& settingsFile)
{
  // 1. Machine facts the defaults depend on: the work area and the popup's
  //    frame height.
  m_workArea = m_env.workArea.value_or(kFallbackWorkArea);
  m_popupNonClientHeight = m_env.popupNonClientHeight;
  m_designFont = m_env.designFont;

  // 2. Folders.
  ComputeFolders(exePath, settingsFile);
  if (m_env.changeCurrentDirectory)
    QDir::setCurrent(m_files.programFolder);

  // 4. Drive facts, before the scheme copy of step 3 so that nothing is written on
  //    read-only media even when they are only simulated.
  const TDriveFacts drive = m_env.driveFacts ? *m_env.driveFacts : DriveFactsOf(m_files.programFolder);
  m_files.runsFromFixedDrive = drive.runsFromFixedDrive;
  m_files.readOnlyMedia = drive.readOnlyMedia;
  if (m_env.noWritePermission)
    m_files.noWritePermission = *m_env.noWritePermission;
  else
    m_files.noWritePermission = m_files.readOnlyMedia || !CanWriteFile(m_files.settingsFileName);

  // 3. The current scheme file.
  PrepareCurrentScheme();

  // 5. Built-in tables and today.
  m_schemeElements = BuiltInSchemeElements();
  m_markers = BuiltInMarkers();
  m_today = m_env.today.value_or(SystemToday());
  m_year = YearOf(m_today);
  m_month = MonthOf(m_today);
  ResetToDefaults();

  // 6. The file.
  Load();

  // 7. The language list, then the plug-ins (they are told the language in use).
  UpdateLanguageFileName();
  RebuildLanguageList();
  if (m_env.loadPlugins)
    DiscoverPlugins();
}

void TSettings::ComputeFolders(const QString& exePath, const QString& settingsFile)
{
  const QFileInfo exe(exePath);
  // An installed program reads its data from the prefix and keeps what it writes in
  // the user's folders; a portable one keeps everything beside the executable.
  const std::optional<TInstallLayout> installed =
      InstalledLayout(exe.absolutePath(), m_env.userConfigHome, m_env.userDataHome);
  const QString p = installed ? installed->dataFolder : WithDelimiter(exe.absolutePath());
  const QString writable = installed ? installed->userConfigFolder : p;
  m_files.programFolder = p;
  m_files.schemeFolder = p + QStringLiteral("Scheme/");
  m_files.languageFolder = p + QStringLiteral("Language/");
  m_files.pluginsFolder = p + QStringLiteral("Plugins/");
  m_files.helpFolder = p + QStringLiteral("Help/");
  m_files.exePath = exe.absoluteFilePath();
  // The executable's path with its (last) extension replaced by ".ini"; a Linux
  // executable usually has none, so "orvanta" gives "orvanta.ini".
  m_files.settingsFileName = settingsFile.isEmpty()
                                 ? writable + exe.completeBaseName() + QStringLiteral(".ini")
                                 : QFileInfo(settingsFile).absoluteFilePath();
  m_files.currentSchemeFile = (installed ? writable : m_files.schemeFolder) + QStringLiteral("current.sch");
  m_files.defaultSchemeFile = m_files.schemeFolder + QStringLiteral("default.sch");
  m_files.programDatesFolder = installed ? installed->userDatesFolder : p + QStringLiteral("Dates/");
  if (installed) {
    // The user's folders exist before the settings file is tried for writing; the
    // shipped sets are copied at this user's first start.
    QDir().mkpath(installed->userConfigFolder);
    SeedUserDates(*installed);
  }
  const QString documents = m_env.documentsFolder.isEmpty() ? DocumentsFolder() : m_env.documentsFolder;
  m_files.documentsDatesFolder = WithDelimiter(QDir::cleanPath(documents)) + QStringLiteral("Dates/");
  m_files.userDefinedFolder = m_files.programDatesFolder;
  m_files.datesFolder = m_files.programDatesFolder;
  UpdateLanguageFileName();
}

void TSettings::PrepareCurrentScheme()
{
  const QString current = m_files.currentSchemeFile;
  const QString def = m_files.defaultSchemeFile;
  if (QFileInfo::exists(current) || !QFileInfo::exists(def))
    return;
  if (m_env.copyDefaultScheme && !m_files.readOnlyMedia && !m_files.noWritePermission)
    QFile::copy(def, current);
  if (!QFileInfo::exists(current))
    m_files.currentSchemeFile = def;
}

void TSettings::ResetToDefaults()
{
  const int w = m_workArea.width();
  const int h = m_workArea.height();

  m_program = TProgram{};
  m_program.font = m_designFont;
  m_program.autoStart = m_files.runsFromFixedDrive;

  const bool startedByAutostart = m_state.startedByAutostart; // a start-up fact, not a setting
  m_state = TState{};
  m_state.startedByAutostart = startedByAutostart;
  // Integer arithmetic: the floors of 0.95 W, 0.2 W, ... without rounding surprises.
  m_state.mainWindow.yearly.bounds = {0, 0, std::min(w * 95 / 100, 1210), std::min(h * 95 / 100, 777)};
  m_state.mainWindow.monthly.bounds = {0, 0, w / 5, h / 5};
  m_state.popupHeight = m_popupNonClientHeight + 200;
  m_state.popupWindow = {0, 0, m_state.popupWidth, m_state.popupHeight};
  m_state.popupLastShownHeight = m_state.popupWindow.Height();

  m_calendarGrid = TCalendarGridParameters{};
  m_calendarGrid.maxHintWidth = w * 3 / 10;

  m_popupWindow = TPopupWindowParameters{};
  m_popupWindow.displayOnSystemStartup = m_files.runsFromFixedDrive;

  m_moveWeekend = TMoveWeekendParameters{};
  m_calendar = TCalendarParameters{};
  m_limitations = TLimitations{};
  m_fontScheme = TFontScheme{.saveFile = m_files.schemeFolder, .loadFile = m_files.schemeFolder};
  m_priorities = TPriorities{};
  m_dateFormats = TDateFormats{};
  m_periodicalFormats = TPeriodicalDateFormats{};
  m_statusBarFormats = TStatusBarFormats{};
  m_yearPanel = TYearPanelParameters{};
  m_statusBar = TStatusBarParameters{};
  m_settingsPanel = TSettingsPanelParameters{};
  m_eventList = TEventListParameters{};
  m_datesSets = TDatesSetsParameters{};
  m_plugins = TPluginsParameters{};
  m_editEventDialog = TEditEventDialogParameters{};
  m_celebrationFormats = TCelebrationFormats{.local = false};
  for (QStringList& selection : m_selectedSets)
    selection.clear();
  m_selectedPlugins.clear();

  m_files.userDefinedFolder = m_files.programDatesFolder;
  ResolveDatesFolder();
  m_export = TExport{.saveFileCalendar = m_files.programFolder, .saveFileEvents = m_files.datesFolder};

  SetViewMode(vmYearly);
}

void TSettings::SetViewMode(int viewMode) noexcept
{
  m_viewMode = viewMode == vmMonthly ? vmMonthly : vmYearly;
  m_program.viewMode = m_viewMode;
  m_state.viewMode = m_viewMode;
  m_calendarGrid.viewMode = m_viewMode;
  m_yearPanel.viewMode = m_viewMode;
  m_statusBar.viewMode = m_viewMode;
  m_settingsPanel.viewMode = m_viewMode;
  m_eventList.viewMode = m_viewMode;
}

QStringList& TSettings::SelectedSets(TSetType type) noexcept
{
  return m_selectedSets[static_cast<std::size_t>(type)];
}

const QStringList& TSettings::SelectedSets(TSetType type) const noexcept
{
  return m_selectedSets[static_cast<std::size_t>(type)];
}

TMarker TSettings::MarkerOf(int element) const
{
  const auto it = m_markers.find(element);
  return it == m_markers.end() ? TMarker{} : it->second;
}

void TSettings::ResolveDatesFolder()
{
  m_files.userDefinedFolder = WithDelimiter(m_files.userDefinedFolder);
  m_userFolderMissing = false;
  switch (m_datesSets.locationItemIndex) {
  case dlDocumentsFolder:
    m_files.datesFolder = m_files.documentsDatesFolder;
    break;
  case dlUserDefined:
    // A folder on an unmounted USB or network drive comes back: the sets are read
    // from the program's own folder for now, the user's choice stays as it is.
    m_userFolderMissing = !QFileInfo(m_files.userDefinedFolder).isDir();
    m_files.datesFolder = m_userFolderMissing ? m_files.programDatesFolder : m_files.userDefinedFolder;
    break;
  default:
    m_files.datesFolder = m_files.programDatesFolder;
    break;
  }
}

void TSettings::SetUserDefinedFolder(const QString& folder)
{
  m_files.userDefinedFolder = folder;
  ResolveDatesFolder();
}

void TSettings::UpdateLanguageFileName()
{
  m_files.languageFileName = m_files.languageFolder + m_program.language;
}

// --- The file pair --------------------------------------------------------------------

bool TSettings::OpenSettingsFile()
{
  m_ini.reset();
  const QString& path = m_files.settingsFileName;
  if (!QFile::exists(path)) {
    // A missing file opens empty, as an in-memory INI object of a new file does.
    m_ini.emplace();
    m_fileUtf8 = false;
    m_writeBom = false;
    return true;
  }
  auto opened = LoadIniDetected(path, kFileInfoSection);
  if (!opened) {
    ReportFileAccess();
    return false;
  }
  m_fileUtf8 = opened->utf8;
  m_writeBom = m_fileUtf8;
  m_ini = std::move(opened->ini);
  return true;
}

bool TSettings::CloseSettingsFile(bool update)
{
  if (!m_ini)
    return !update;
  bool ok = true;
  if (update) {
    ok =
        m_ini->SaveFile(m_files.settingsFileName, m_fileUtf8 ? TEncoding::Utf8 : TEncoding::Ansi, m_writeBom);
    if (!ok)
      ReportFileAccess();
  }
  m_ini.reset();
  return ok;
}

void TSettings::SwitchToUtf8()
{
  if (m_fileUtf8 || !m_ini)
    return;
  m_ini->WriteString(kFileInfoSection, u"Encoding", QStringLiteral("UTF-8"));
  m_fileUtf8 = true; // written without the mark: "Encoding" says it
}

// --- Notices ----------------------------------------------------------------------------

void TSettings::AddNotice(TSettingsMessage notice)
{
  const auto same = [&notice](const TSettingsMessage& m) {
    return m.section == notice.section && m.key == notice.key && m.args == notice.args;
  };
  if (std::none_of(m_notices.begin(), m_notices.end(), same))
    m_notices.push_back(std::move(notice));
}

void TSettings::NoticeMissingUserFolder()
{
  if (!m_userFolderMissing)
    return;
  const QString key = QString::number(kMissingDatesFolderMessage);
  AddNotice(TSettingsMessage{QStringLiteral("Messages"),
                             key,
                             DefaultText(u"Messages", key),
                             {m_files.userDefinedFolder, m_files.datesFolder}});
}

// --- Autostart and messages -------------------------------------------------------------

void TSettings::SyncAutostartEntry()
{
  if (!m_env.syncAutostartEntry)
    return;
  TAutostartEntry entry(m_env.autostartFolder);
  const bool ok = m_program.autoStart
                      ? entry.Enable(m_files.exePath, QString::fromLatin1(kProductDisplayName))
                      : entry.Disable();
  if (!ok)
    Report(QStringLiteral("18"), QStringLiteral("Failed to enable/disable program start on system startup."));
}

void TSettings::Report(const QString& key, const QString& defaultText, const QStringList& args) const
{
  if (m_env.messages)
    m_env.messages(TSettingsMessage{QStringLiteral("Messages"), key, defaultText, args});
}

void TSettings::ReportFileAccess() const
{
  Report(QStringLiteral("33"), QStringLiteral("Could not access to the file \u201C%0\u201D."),
         {m_files.settingsFileName});
}

} // namespace orv
