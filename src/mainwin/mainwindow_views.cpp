// The views of the main window: recomputing and refilling them, creating the
// calendar view and switching the view mode.

#include "mainwin/mainlayout.h"
#include "mainwin/mainwindow.h"
#include "mainwin/splitterbar.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/selectionstatistics.h"
#include "mainwin/settingspages.h"
#include "mainwin/settingspanel.h"
#include "mainwin/traycontroller.h"
#include "mainwin/windowplace.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "settings/containersettingsfrom.h"
#include "views/calendargridmonthly.h"
#include "views/calendargridyearly.h"
#include "views/model/navigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace orv {

void TfmMain::RecomputeViews(TRecompute request)
{
  // request.updatePopup: the popup window's list arrives with the popup window.
  const bool hidePanels = request.hidePanels;
  const bool settingsVisible = m_settingsPanel->isVisible();
  if (hidePanels) {
    m_pnMain->hide();
    m_settingsPanel->hide();
  }
  const bool calendarHints = m_dgrCalendarGrid->HintsEnabled();
  const bool listHints = m_dgrEventsList->HintsEnabled();
  m_dgrCalendarGrid->SetHintsEnabled(false);
  m_dgrEventsList->SetHintsEnabled(false);

  m_navigator->UpdateContainerSettings();
  if (const auto engineMode = EngineModeFor(request.mode, m_calendar && m_calendar->RangeShown()))
    m_events->Compute(m_settings->Year(), m_settings->Month(), *engineMode);

  if (!m_datesList && m_settings->EventList().Visible()) {
    m_datesList =
        std::make_unique<TEventsGrid>(*m_dgrEventsList, *m_settings, *m_language, *m_events, m_menu->Menu(),
                                      m_settings->EventList(), false, m_pnSplitEvents, m_dgrCalendarGrid);
  }
  if (m_datesList) {
    m_datesList->FillList(request.keepPosition, false);
    m_layout->ApplyDatesListLayout();
  }
  if (request.updatePopup && m_tray)
    m_tray->FillPopupList(request.keepPosition);

  if (hidePanels) {
    m_pnMain->show();
    m_settingsPanel->setVisible(settingsVisible);
  }
  m_dgrCalendarGrid->SetHintsEnabled(calendarHints);
  m_dgrEventsList->SetHintsEnabled(listHints);
  if (m_calendar)
    m_calendar->CancelHint();
}

void TfmMain::RefreshAll(TRefresh request)
{
  if (m_refreshGuard)
    return;
  if (m_gate->DeferWhileBusy([request, this] { RefreshAll(request); }))
    return;
  m_refreshGuard = true;
  if (request.reloadSets)
    m_dates->ReloadSelected();
  if (m_calendar)
    m_calendar->Rebuild();
  RecomputeViews(
      {.updatePopup = true, .mode = TRefreshMode::RecomputeAll, .keepPosition = request.keepPosition});
  if (request.updateStatistics)
    m_statistics->Recompute();
  m_refreshGuard = false;
}

void TfmMain::RecomputeStatistics()
{
  m_statistics->Recompute();
}

// --- View modes --------------------------------------------------------------------------------

void TfmMain::CreateCalendarView()
{
  TCalendarCallbacks callbacks;
  callbacks.progress = [this](int value, bool lockUi) { m_gate->OnProgress(value, lockUi); };
  callbacks.rangeChanged = [this](TDateTime a, TDateTime b, bool cleared) {
    m_statistics->OnRangeChanged(a, b, cleared);
  };
  callbacks.navigate = [this](int delta, bool repeat) { return m_navigator->OnViewNavigate(delta, repeat); };
  callbacks.dayDoubleClick = [this](TDateTime date, Qt::KeyboardModifiers modifiers) {
    if (!m_gate->Busy() && !m_commands->WeekendPickerActive())
      m_commands->DayDoubleClick(date, modifiers);
  };
  callbacks.pickerClick = [this](std::optional<TDateTime> date) { m_commands->PickWeekendTarget(date); };
  if (m_settings->ViewMode() == vmMonthly)
    m_calendar = std::make_unique<TCalendarGridMonthly>(*m_dgrCalendarGrid, *m_settings, *m_language,
                                                        *m_events, m_menu->Menu(), std::move(callbacks));
  else
    m_calendar = std::make_unique<TCalendarGridYearly>(*m_dgrCalendarGrid, *m_settings, *m_language,
                                                       *m_events, m_menu->Menu(), std::move(callbacks));
  // A view made while the move window has the calendar is its picker too.
  if (m_commands && m_commands->WeekendPickerActive()) {
    m_calendar->SetWeekendPickerActive(true);
    m_calendar->SetSelectionAllowed(false);
  }
  m_menu->SyncViewMode(m_settings->ViewMode() == vmMonthly);
  // The pages show the values of the new view mode.
  if (m_pages)
    m_pages->Load();
  m_yearPanel->LayoutButtons(m_settings->ViewMode() == vmMonthly);
}

QWidget& TfmMain::SettingsPanelWidget() const noexcept
{
  return *m_settingsPanel;
}

void TfmMain::SwitchViewMode(int viewMode)
{
  if (m_gate->DeferWhileBusy([this, viewMode] { SwitchViewMode(viewMode); }))
    return;
  if (viewMode == m_settings->ViewMode())
    return;
  m_layout->SetEnabled(false);
  m_dgrCalendarGrid->ReleasePointer();
  // The old mode keeps its window: place, scroll position, cell sizes and panels
  // are all per mode in the settings, so storing the place is all there is to do.
  StoreWindowPlace(*this, *m_dgrCalendarGrid, m_settings->State().MainWindow());

  m_settings->SetViewMode(viewMode);

  const bool hadRange = m_calendar && m_calendar->RangeShown();
  const TDateTime rangeStart = hadRange ? m_calendar->RangeStart() : 0;
  const TDateTime rangeEnd = hadRange ? m_calendar->RangeEnd() : 0;
  m_calendar.reset();
  m_yearPanel->Controls()->hide();
  m_dgrCalendarGrid->SetColCount(1);
  m_dgrCalendarGrid->SetRowCount(1);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  ApplyPanelVisibility();
  if (isMaximized() || isMinimized())
    showNormal();
  RestoreWindowPlace(*this, m_settings->State().MainWindow(), m_settings->WorkArea());
  CreateCalendarView();
  if (hadRange) {
    m_calendar->SetRangeEnd(rangeStart, true);
    m_calendar->SetRangeEnd(rangeEnd, false);
  }
  const TWindowPlace& place = m_settings->State().MainWindow();
  m_yearPanel->Controls()->show();
  m_yearPanel->Retranslate(*m_language, m_settings->ViewMode() == vmMonthly);

  RecomputeViews({.mode = TRefreshMode::RecomputeAll, .hidePanels = true});
  m_layout->SetEnabled(true);
  m_layout->AfterLayoutChange();
  m_dgrCalendarGrid->SetLeftCol(place.leftCol);
  m_dgrCalendarGrid->SetTopRow(place.topRow);
  m_dgrCalendarGrid->setFocus();
}

} // namespace orv
