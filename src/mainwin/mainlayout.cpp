#include "mainwin/mainlayout.h"

#include "list/eventsgrid.h"
#include "mainwin/settingspanel.h"
#include "mainwin/splitterbar.h"
#include "mainwin/yearpanel.h"
#include "platform/gui/drawgrid.h"
#include "settings/settings.h"
#include "views/calendargrid.h"

#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

#include <algorithm>
#include <optional>

namespace orv {

TMainLayout::TMainLayout(TMainLayoutParts parts)
    : m_parts(std::move(parts))
{
  m_parts.pnSplitEvents->SetBand([this] { return DatesListSplitterBand(); });
  QObject::connect(m_parts.pnSplitEvents, &TSplitterBar::moved, m_parts.window,
                   [this](int dy) { OnDatesListSplitterMoved(dy); });
}

void TMainLayout::ApplyYearPanelHeight()
{
  // With the dates list shown the panel may not reach past the list's splitter.
  // Before the first show the window has no real size yet to measure against.
  TSettings& settings = m_parts.settings();
  std::optional<int> room;
  if (m_parts.shown() && settings.EventList().Visible())
    room = m_parts.pnMain->height() - m_parts.pnLoadingEvents->height() - TSplitterBar::kHeight;
  m_parts.yearPanel->ApplyHeight(settings.YearPanel(), room);
}

void TMainLayout::ApplyDatesListLayout()
{
  TSettings& settings = m_parts.settings();
  TEventsGrid* list = m_parts.datesList();
  if (!list || !settings.EventList().Visible())
    return;
  if (!m_parts.shown()) {
    // The list keeps its stored height until the window has its real size: fitted
    // against a window that is not laid out yet, it would shrink to one row.
    m_parts.pnLoadingEvents->setFixedHeight(settings.EventList().Height() + TSplitterBar::kHeight);
    return;
  }
  list->ApplyRowHeight();
  list->ApplyListHeight();
  list->ApplyColumnWidths(false);
}

void TMainLayout::ApplySizeLimits()
{
  const TSettings& settings = m_parts.settings();
  int height = 0;
  if (settings.YearPanel().Visible())
    height += TSplitterBar::kHeight;
  if (settings.EventList().Visible())
    height += settings.EventList().rowHeight + settings.EventList().gridWidth + TSplitterBar::kHeight;
  if (settings.StatusBar().Visible())
    height += m_parts.statusBar->sizeHint().height();
  const int width = settings.SettingsPanel().Visible() ? TSettingsPanel::kWidth + 100 : 100;
  m_parts.window->setMinimumSize(width, std::max(height, 1));
}

void TMainLayout::FitCalendarCells(bool forced)
{
  TCalendarGrid* calendar = m_parts.calendar();
  if (!calendar)
    return;
  if (forced) {
    TCalendarGridParameters& p = m_parts.settings().CalendarGrid();
    const bool autoFit = p.cellsSizeAutoFit;
    p.cellsSizeAutoFit = true;
    calendar->FitToClient();
    p.cellsSizeAutoFit = autoFit;
  } else {
    calendar->FitToClient();
  }
  m_parts.pnSplitEvents->update();
  m_parts.eventsList->viewport()->update();
}

void TMainLayout::AfterLayoutChange()
{
  if (!m_enabled)
    return;
  // Settle the widgets' geometry now, so that the cells are fitted to the room
  // they really get.
  ApplySizeLimits();
  ApplyYearPanelHeight();
  ApplyDatesListLayout();
  if (QLayout* layout = m_parts.window->centralWidget()->layout())
    layout->activate();
  if (QLayout* layout = m_parts.pnMain->layout())
    layout->activate();
  FitCalendarCells();
}

void TMainLayout::OnResize()
{
  if (m_parts.shown() && !m_inResize) {
    m_inResize = true;
    AfterLayoutChange();
    m_inResize = false;
  }
}

std::pair<int, int> TMainLayout::DatesListSplitterBand() const
{
  const TSettings& settings = m_parts.settings();
  QWidget* list = m_parts.pnLoadingEvents;
  const int top = m_parts.calendarGrid->mapToGlobal(QPoint(0, 0)).y();
  const int listBottom = list->mapToGlobal(QPoint(0, list->height())).y();
  const int lastRow = settings.EventList().rowHeight + settings.EventList().gridWidth;
  return {top, listBottom - lastRow - TSplitterBar::kHeight};
}

void TMainLayout::OnDatesListSplitterMoved(int dy)
{
  TEventListParameters& list = m_parts.settings().EventList();
  list.SetHeight(std::max(list.Height() - dy, 0));
  AfterLayoutChange();
}

} // namespace orv
