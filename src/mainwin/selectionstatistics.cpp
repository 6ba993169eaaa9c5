#include "mainwin/selectionstatistics.h"

#include "engine/dates.h"
#include "engine/eventscontainer.h"
#include "mainwin/statuspanel.h"
#include "settings/enginesettingsfrom.h"
#include "settings/settings.h"
#include "views/calendargrid.h"

#include <cstdlib>

namespace orv {

TSelectionStatistics::TSelectionStatistics(QStatusBar& bar, TSelectionStatisticsParts parts)
    : m_parts(std::move(parts))
    , m_panel(new TStatusPanel(bar))
{
}

bool TSelectionStatistics::Shown() const
{
  return m_parts.settings.StatusBar().Visible();
}

void TSelectionStatistics::OnRangeChanged(TDateTime a, TDateTime b, bool cleared)
{
  m_panel->SetText(QString());
  if (!cleared)
    Show(a, b);
}

void TSelectionStatistics::Show(TDateTime a, TDateTime b)
{
  // The occurrences may not be read while a computation writes them; the refresh
  // that follows it counts again.
  if (!Shown() || m_parts.events.IsBusy())
    return;
  m_panel->SetText(SelectionStatusText(StatusBarTemplateFrom(m_parts.settings, m_parts.language), a, b,
                                       m_cache, m_parts.events, m_parts.dates.Settings()));
}

void TSelectionStatistics::Recompute()
{
  // Computing a far selection changes the catalogue's rules, which a running
  // computation reads.
  if (!Shown() || m_parts.events.IsBusy())
    return;
  m_cache.Clear();
  const TCalendarGrid* calendar = m_parts.calendar ? m_parts.calendar() : nullptr;
  if (!calendar || !calendar->RangeShown())
    return;
  const TDateTime first = std::min(calendar->RangeStart(), calendar->RangeEnd());
  const TDateTime last = std::max(calendar->RangeStart(), calendar->RangeEnd());
  const TYmd from = DecodeDate(first), to = DecodeDate(last);
  const int years = to.year - from.year;
  const int distance = m_parts.settings.ViewMode() == vmMonthly ? 12 * years + to.month - from.month : years;
  if (distance > 1 && ComputeSelectedPeriod(m_parts.events, m_parts.dates, first, last,
                                            m_parts.dates.Settings().displayedYear) == -1)
    return;
  Show(first, last);
}

} // namespace orv
