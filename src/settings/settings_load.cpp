// TSettings::Load: every section in the order the file keeps them.

#include "settings/schemefile.h"
#include "settings/settings.h"
#include "settings/settingssections.h"

namespace orv {

using namespace settings_io;

bool TSettings::Load()
{
  if (!OpenSettingsFile())
    return false; // reported; every value keeps what it had
  ResetToDefaults();
  TIniFile& ini = *m_ini;
  const auto in = [&ini](const QString& section) { return TSectionReader(ini, section); };

  VisitCalendarParameters(in(kCalendarParametersSection), m_calendar);

  const TSectionReader grid = in(m_calendarGrid.sectionName);
  int viewMode = vmYearly;
  grid.Value(kViewModeKey, viewMode, TCalendarGridParameters::kViewModeRange);
  SetViewMode(viewMode);
  VisitCalendarGrid(grid, m_calendarGrid);

  VisitYearPanel(in(kYearPanelSection), m_yearPanel);
  VisitStatusBar(in(kStatusBarSection), m_statusBar);
  VisitFontScheme(in(kFontSchemeSection), m_fontScheme);
  VisitPriorities(in(kPrioritiesSection), m_priorities);
  VisitLimitations(in(kListLimitsSection), m_limitations);

  VisitDatesSets(in(kDatesSetsSection), m_datesSets, m_files.userDefinedFolder);
  ResolveDatesFolder();
  NoticeMissingUserFolder();
  VisitPlugins(in(kPluginsSection), m_plugins);
  m_export.saveFileEvents = m_files.datesFolder; // the default is the folder just resolved
  VisitExport(in(kExportSection), m_export);

  const TSectionReader program = in(kProgramSection);
  VisitProgram(program, m_program);
  VisitFormats(in(kFormatsSection), m_dateFormats, m_periodicalFormats, m_statusBarFormats);

  VisitState(in(kStateSection), m_state);
  ApplyMonthlyCentring();
  m_state.popupLastShownHeight = m_state.popupWindow.Height();

  VisitEventList(in(kEventListSection), in(kListLimitsSection), m_eventList);
  VisitPopupWindow(in(kPopupWindowSection), program, m_popupWindow);
  VisitEventList(in(kEventListSection + kPopupSuffix), in(kListLimitsSection + kPopupSuffix),
                 m_popupWindow.list);
  VisitSettingsPanel(in(kSettingsPanelSection), m_settingsPanel);
  VisitEditEventDialog(in(kEditEventDialogSection), m_editEventDialog);
  VisitCelebrationFormats(in(kCelebrationSection), m_celebrationFormats);
  VisitMoveWeekend(in(kMoveWeekendParametersSection), in(kMoveWeekendSection), m_moveWeekend);

  // The selections the date-set catalogue and the plug-in loader start from; they receive them from here
  // instead of reading the file.
  for (const TSetType type : {TSetType::Common, TSetType::Personal, TSetType::Extended})
    VisitSelection(in(QString::fromLatin1(SelectionSection(type))), SelectedSets(type));
  VisitSelection(in(kPluginsSelectedSection), m_selectedPlugins);

  UpdateLanguageFileName();
  // The scheme file. A missing one keeps the built-in scheme (the factory look) and
  // is created by the next save; only a file that exists but cannot be read is news.
  if (LoadScheme(m_files.currentSchemeFile, m_schemeElements, m_markers).status ==
      TSchemeLoadStatus::Unreadable)
    Report(QStringLiteral("33"), QStringLiteral("Could not access to the file \u201C%0\u201D."),
           {m_files.currentSchemeFile});
  CloseSettingsFile(false);
  return true;
}

void TSettings::ApplyMonthlyCentring()
{
  // When the start position of the current view is "centred", the monthly
  // rectangle keeps its size and is centred in the work area (halves rounded toward
  // zero, as integer division does).
  if (m_program.StartPosition() != TStartPosition::Centred)
    return;
  TBounds& b = m_state.mainWindow.monthly.bounds;
  const int width = b.Width();
  const int height = b.Height();
  b.left = m_workArea.left() + (m_workArea.width() - width) / 2;
  b.top = m_workArea.top() + (m_workArea.height() - height) / 2;
  b.right = b.left + width;
  b.bottom = b.top + height;
}

} // namespace orv
