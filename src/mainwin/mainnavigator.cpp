#include "mainwin/mainnavigator.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwin/computegate.h"
#include "mainwin/gotoyeardialog.h"
#include "mainwin/yearpanel.h"
#include "settings/containersettingsfrom.h"
#include "settings/settings.h"
#include "views/calendargrid.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace orv {

TMainNavigator::TMainNavigator(TNavigatorParts parts)
    : m_parts(std::move(parts))
    , m_scrollTimer(new QTimer(m_parts.owner))
{
  m_scrollTimer->setInterval(400);
  QObject::connect(m_scrollTimer, &QTimer::timeout, m_parts.owner, [this] { OnScrollRepeat(); });
}

void TMainNavigator::UpdateContainerSettings()
{
  m_parts.events().SetSettings(ContainerSettingsFrom(m_parts.settings()));
}

int TMainNavigator::GoToYearMonth(int year, int month, TRefreshMode mode)
{
  if (m_parts.gate->DeferWhileBusy([this, year, month, mode] { GoToYearMonth(year, month, mode); }))
    return 0;
  return GoTo(year, month, mode).value_or(0);
}

std::optional<int> TMainNavigator::GoTo(int year, int month, TRefreshMode mode)
{
  // Nothing may change the period under a computation that is running.
  if (m_parts.gate->Busy())
    return std::nullopt;
  TSettings& settings = m_parts.settings();
  TEventsContainer& events = m_parts.events();
  TDates& dates = m_parts.dates();
  TCalendarGrid* calendar = m_parts.calendar();
  const int viewMode = settings.ViewMode();
  const TShownMonth shown{settings.Year(), settings.Month()};
  if (!IsShowableYear(year)) {
    TfmGoToYear& dialog = *m_parts.goToYear;
    dialog.Preset(shown.year, shown.month, viewMode == vmMonthly);
    if (dialog.exec() != mrOk)
      return std::nullopt;
    year = dialog.Year();
    if (viewMode == vmMonthly)
      month = dialog.Month();
  }
  TShownMonth target = CarryMonth(viewMode, TShownMonth{year, month});
  if (!IsShowableYear(target.year))
    return std::nullopt;
  target.month = std::clamp(target.month, 1, 12);

  // Movable rules are made for the shown year: the catalogue reads them again for
  // a new one, before anything of that year is computed.
  const auto rulesFor = [&dates](int displayedYear) {
    if (dates.Settings().displayedYear == displayedYear)
      return;
    dates.Settings().displayedYear = displayedYear;
    dates.Rescan(false, false);
  };

  int answer = 0;
  TRefreshMode refreshMode = mode;
  if (mode == TRefreshMode::Add && calendar) {
    // A selection dragged more than one period away: the periods it now spans are
    // computed, so that its statistics stay complete.
    if (PeriodDistance(viewMode, shown, target) > 1 && settings.StatusBar().Visible()) {
      const TComputeMode engineMode = *EngineModeFor(TRefreshMode::CurrentWay, calendar->RangeShown());
      const bool selecting = calendar->Dragging() || calendar->KeyboardSelecting();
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
          answer = viewMode == vmMonthly ? events.Compute(y, lastMonth, computeMode, y, firstMonth)
                                         : events.Compute(y, lastMonth, computeMode);
          computeMode = TComputeMode::Add;
        }
      } else {
        rulesFor(target.year);
        answer = events.Compute(target.year, target.month, engineMode);
      }
      refreshMode = TRefreshMode::None;
      if (answer == -1) {
        target = shown;
        refreshMode = TRefreshMode::RecomputeAll;
      }
    }
  }

  settings.SetYear(target.year);
  settings.SetMonth(target.month);
  m_parts.yearPanel->SetCaption(target.year);
  rulesFor(target.year);
  m_parts.recompute({.updatePopup = true, .mode = refreshMode});
  // The view may have been replaced meanwhile (a deferred view-mode switch).
  if (TCalendarGrid* view = m_parts.calendar())
    view->Rebuild({.year = target.year, .month = target.month});
  return answer;
}

void TMainNavigator::NavigateByTag(int tag)
{
  const TSettings& settings = m_parts.settings();
  const TShownMonth target = StepByTag(TShownMonth{settings.Year(), settings.Month()}, tag);
  // A year step beyond 1..9999 opens Go to year; a month step whose carry leaves
  // them is refused quietly.
  if (tag % 2 == 0 && !IsShowableYear(CarryMonth(vmMonthly, target).year))
    return;
  GoToYearMonth(target.year, target.month, TRefreshMode::CurrentWay);
}

void TMainNavigator::GoToCurrent()
{
  const TDateTime today = m_parts.settings().Today();
  GoToYearMonth(YearOf(today), MonthOf(today), TRefreshMode::CurrentWay);
}

// --- A selection dragged past the edge ----------------------------------------------------------

int TMainNavigator::OnViewNavigate(int delta, bool repeat)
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
  if (m_parts.events().IsBusy())
    return -1;
  const TSettings& settings = m_parts.settings();
  const auto target =
      OffsetPeriod(settings.ViewMode(), TShownMonth{settings.Year(), settings.Month()}, delta);
  if (!target)
    return -1;
  const std::optional<int> answer = GoTo(target->year, target->month, TRefreshMode::Add);
  if (!answer)
    return -1;
  if (TCalendarGrid* calendar = m_parts.calendar())
    calendar->ApplyRangeAfterNavigate(repeat);
  return *answer;
}

void TMainNavigator::OnScrollRepeat()
{
  TCalendarGrid* calendar = m_parts.calendar();
  if (m_scrollOffset == 0 || !calendar || !calendar->Dragging()) {
    m_scrollTimer->stop();
    return;
  }
  OnViewNavigate(m_scrollOffset, true);
}

void TMainNavigator::StopScrolling()
{
  m_scrollTimer->stop();
}

} // namespace orv
