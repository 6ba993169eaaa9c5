// Navigation and refresh: moving between years and months, recomputing and
// refilling the views, switching the view mode.

#include "mainwin/mainlayout.h"
#include "mainwin/mainwindow.h"
#include "mainwin/splitterbar.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/selectionstatistics.h"
#include "mainwin/settingspanel.h"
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

void TfmMain::UpdateContainerSettings()
{
  m_events->SetSettings(ContainerSettingsFrom(*m_settings));
}

int TfmMain::GoToYearMonth(int year, int month, TRefreshMode mode)
{
  if (m_gate->DeferWhileBusy([this, year, month, mode] { GoToYearMonth(year, month, mode); }))
    return 0;
  return GoTo(year, month, mode).value_or(0);
}

std::optional<int> TfmMain::GoTo(int year, int month, TRefreshMode mode)
{
  // Nothing may change the period under a computation that is running.
  if (m_gate->Busy())
    return std::nullopt;
  const int viewMode = m_settings->ViewMode();
  const TShownMonth shown{m_settings->Year(), m_settings->Month()};
  if (!IsShowableYear(year)) {
    m_fmGoToYear->Preset(shown.year, shown.month, viewMode == vmMonthly);
    if (m_fmGoToYear->exec() != mrOk)
      return std::nullopt;
    year = m_fmGoToYear->Year();
    if (viewMode == vmMonthly)
      month = m_fmGoToYear->Month();
  }
  TShownMonth target = CarryMonth(viewMode, TShownMonth{year, month});
  if (!IsShowableYear(target.year))
    return std::nullopt;
  target.month = std::clamp(target.month, 1, 12);

  // Movable rules are made for the shown year: the catalogue reads them again for
  // a new one, before anything of that year is computed.
  const auto rulesFor = [this](int displayedYear) {
    if (m_dates->Settings().displayedYear == displayedYear)
      return;
    m_dates->Settings().displayedYear = displayedYear;
    m_dates->Rescan(false, false);
  };

  int answer = 0;
  TRefreshMode refreshMode = mode;
  if (mode == TRefreshMode::Add && m_calendar) {
    // A selection dragged more than one period away: the periods it now spans are
    // computed, so that its statistics stay complete.
    if (PeriodDistance(viewMode, shown, target) > 1 && m_settings->StatusBar().Visible()) {
      const TComputeMode engineMode = *EngineModeFor(TRefreshMode::CurrentWay, m_calendar->RangeShown());
      const bool selecting = m_calendar->Dragging() || m_calendar->KeyboardSelecting();
      UpdateContainerSettings();
      if (!selecting) {
        // Year by year, each with its own movable rules: one range over several
        // years would evaluate them all with the rules of one.
        const bool forward = viewMode == vmMonthly
                                 ? std::pair(shown.year, shown.month) <= std::pair(target.year, target.month)
                                 : shown.year <= target.year;
        const TShownMonth from = forward ? shown : target;
        const TShownMonth to = forward ? target : shown;
        TComputeMode computeMode = engineMode;
        for (int y = from.year; y <= to.year && answer != -1; ++y) {
          rulesFor(y);
          const int firstMonth = y == from.year ? from.month : 1;
          const int lastMonth = y == to.year ? to.month : 12;
          answer = viewMode == vmMonthly ? m_events->Compute(y, lastMonth, computeMode, y, firstMonth)
                                         : m_events->Compute(y, lastMonth, computeMode);
          computeMode = TComputeMode::Add;
        }
      } else {
        rulesFor(target.year);
        answer = m_events->Compute(target.year, target.month, engineMode);
      }
      refreshMode = TRefreshMode::None;
      if (answer == -1) {
        target = shown;
        refreshMode = TRefreshMode::RecomputeAll;
      }
    }
  }

  m_settings->SetYear(target.year);
  m_settings->SetMonth(target.month);
  m_yearPanel->SetCaption(target.year);
  rulesFor(target.year);
  RecomputeViews({.updatePopup = true, .mode = refreshMode});
  if (m_calendar)
    m_calendar->Rebuild({.year = target.year, .month = target.month});
  return answer;
}

void TfmMain::NavigateByTag(int tag)
{
  const TShownMonth target = StepByTag(TShownMonth{m_settings->Year(), m_settings->Month()}, tag);
  // A year step beyond 1..9999 opens Go to year; a month step whose carry leaves
  // them is refused quietly.
  if (tag % 2 == 0 && !IsShowableYear(CarryMonth(vmMonthly, target).year))
    return;
  GoToYearMonth(target.year, target.month, TRefreshMode::CurrentWay);
}

void TfmMain::GoToCurrent()
{
  const TDateTime today = m_settings->Today();
  GoToYearMonth(YearOf(today), MonthOf(today), TRefreshMode::CurrentWay);
}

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

  UpdateContainerSettings();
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

// --- View modes --------------------------------------------------------------------------------

void TfmMain::CreateCalendarView()
{
  TCalendarCallbacks callbacks;
  callbacks.progress = [this](int value, bool lockUi) { m_gate->OnProgress(value, lockUi); };
  callbacks.rangeChanged = [this](TDateTime a, TDateTime b, bool cleared) {
    m_statistics->OnRangeChanged(a, b, cleared);
  };
  callbacks.navigate = [this](int delta, bool repeat) { return OnViewNavigate(delta, repeat); };
  if (m_settings->ViewMode() == vmMonthly)
    m_calendar = std::make_unique<TCalendarGridMonthly>(*m_dgrCalendarGrid, *m_settings, *m_language,
                                                        *m_events, m_menu->Menu(), std::move(callbacks));
  else
    m_calendar = std::make_unique<TCalendarGridYearly>(*m_dgrCalendarGrid, *m_settings, *m_language,
                                                       *m_events, m_menu->Menu(), std::move(callbacks));
  m_menu->SyncViewMode(m_settings->ViewMode() == vmMonthly);
  m_yearPanel->LayoutButtons(m_settings->ViewMode() == vmMonthly);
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

// --- A selection dragged past the edge ----------------------------------------------------------

int TfmMain::OnViewNavigate(int delta, bool repeat)
{
  if (repeat) {
    m_scrollOffset = delta;
    if (delta == 0) {
      m_scrollTimer->stop();
      return 0;
    }
    if (!m_scrollTimer->isActive())
      m_scrollTimer->start();
  }
  if (delta == 0)
    return 0;
  if (m_events->IsBusy())
    return -1;
  const auto target =
      OffsetPeriod(m_settings->ViewMode(), TShownMonth{m_settings->Year(), m_settings->Month()}, delta);
  if (!target)
    return -1;
  const std::optional<int> answer = GoTo(target->year, target->month, TRefreshMode::Add);
  if (!answer)
    return -1;
  m_calendar->ApplyRangeAfterNavigate(repeat);
  return *answer;
}

void TfmMain::OnScrollRepeat()
{
  if (m_scrollOffset == 0 || !m_calendar || !m_calendar->Dragging()) {
    m_scrollTimer->stop();
    return;
  }
  OnViewNavigate(m_scrollOffset, true);
}

} // namespace orv
