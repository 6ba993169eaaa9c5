// TSettings::Save: the sections in the order the file keeps them, then the file back to disk
// in one atomic replacement.

#include "settings/pluginhost.h"
#include "settings/schemefile.h"
#include "settings/settings.h"
#include "settings/settingssections.h"

namespace orv {

using namespace settings_io;

bool TSettings::Save(bool atExit)
{
  if (m_files.readOnlyMedia || m_files.noWritePermission)
    return false;
  if (!OpenSettingsFile())
    return false;
  TIniFile& ini = *m_ini;
  const auto out = [&ini](const QString& section) { return TSectionWriter(ini, section); };

  const TSectionWriter program = out(kProgramSection);
  program.Value(kSaveOnExitKey, m_program.saveSettingsOnExit);
  if (atExit && !m_program.saveSettingsOnExit)
    return CloseSettingsFile(true); // the file differs only in that key

  // From here on the file is UTF-8: an ANSI file gets "FileInfo"/"Encoding" and its
  // whole text re-encoded, so every string value (and every line kept as it was)
  // reads back the same under the declared encoding.
  SwitchToUtf8();

  VisitCalendarParameters(out(kCalendarParametersSection), m_calendar);
  const TSectionWriter grid = out(m_calendarGrid.sectionName);
  grid.Value(kViewModeKey, m_viewMode);
  VisitCalendarGrid(grid, m_calendarGrid);
  VisitEventList(out(kEventListSection), out(kListLimitsSection), m_eventList);
  VisitPopupWindow(out(kPopupWindowSection), program, m_popupWindow);
  VisitEventList(out(kEventListSection + kPopupSuffix), out(kListLimitsSection + kPopupSuffix),
                 m_popupWindow.list);
  VisitYearPanel(out(kYearPanelSection), m_yearPanel);
  VisitStatusBar(out(kStatusBarSection), m_statusBar);
  VisitFontScheme(out(kFontSchemeSection), m_fontScheme);
  VisitLimitations(out(kListLimitsSection), m_limitations);
  VisitPriorities(out(kPrioritiesSection), m_priorities);
  VisitDatesSets(out(kDatesSetsSection), m_datesSets, m_files.userDefinedFolder);
  VisitPlugins(out(kPluginsSection), m_plugins);
  VisitExport(out(kExportSection), m_export);
  VisitProgram(program, m_program);
  SyncAutostartEntry();
  VisitFormats(out(kFormatsSection), m_dateFormats, m_periodicalFormats, m_statusBarFormats);
  VisitSettingsPanel(out(kSettingsPanelSection), m_settingsPanel);
  for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    VisitSelection(out(QString::fromLatin1(SelectionSection(type))), SelectedSets(type));
  if (m_pluginsDiscovered)
    m_selectedPlugins = m_pluginHost->SelectionToSave(m_selectedPlugins);
  VisitSelection(out(kPluginsSelectedSection), m_selectedPlugins);
  VisitState(out(kStateSection), m_state);
  VisitCelebrationFormats(out(kCelebrationSection), m_celebrationFormats);
  VisitEditEventDialog(out(kEditEventDialogSection), m_editEventDialog);
  VisitMoveWeekend(out(kMoveWeekendParametersSection), out(kMoveWeekendSection), m_moveWeekend);

  const bool written = CloseSettingsFile(true);
  // The scheme mirrors memory after every save; the shipped default is never written.
  SaveScheme(m_files.currentSchemeFile, m_files.defaultSchemeFile, m_schemeElements, m_markers);
  m_pluginHost->SaveSettings();
  return written;
}

bool TSettings::SaveMoveWeekend()
{
  if (m_files.readOnlyMedia || m_files.noWritePermission)
    return false;
  if (!OpenSettingsFile())
    return false;
  // Dates and flags are ASCII: the file keeps its encoding.
  VisitMoveWeekend(TSectionWriter(*m_ini, kMoveWeekendParametersSection),
                   TSectionWriter(*m_ini, kMoveWeekendSection), m_moveWeekend);
  return CloseSettingsFile(true);
}

} // namespace orv
