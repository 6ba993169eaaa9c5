#include "views/calendargridyearly.h"

#include "settings/settings.h"
#include "views/monthgrid.h"

#include <algorithm>

namespace orv {

TCalendarGridYearly::TCalendarGridYearly(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language,
                                         TEventsContainer& events, QMenu* popupMenu,
                                         TCalendarCallbacks callbacks)
    : TCalendarGrid(drawGrid, settings, language, events, popupMenu, std::move(callbacks))
{
  for (int i = 0; i < 12; ++i)
    m_months[static_cast<std::size_t>(i)] =
        std::make_unique<TMonthGrid>(drawGrid, settings, language, events, Scheme(), i + 1);
  Rebuild();
}

TCalendarGridYearly::~TCalendarGridYearly() = default;

void TCalendarGridYearly::Fill(int year, int month)
{
  SetPeriod(year, month != 0 ? month : Month());
  m_weekCounter = 1; // one counter runs through the whole year
  const TCalendarLayout& layout = CalendarLayout();
  for (int m = 1; m <= 12; ++m) {
    const TGridPos origin = layout.BlockOrigin(m);
    MonthGrid(m - 1)->Fill(origin.col, origin.row, year, m_weekCounter, layout.BlockColumns());
  }
}

void TCalendarGridYearly::Layout()
{
  const TCalendarParameters& c = Settings().Calendar();
  ApplyLayout(TCalendarLayout::Yearly(c.monthsInCol, c.verticalWeeks));
}

TMonthGrid* TCalendarGridYearly::MonthGrid(int index) const
{
  return m_months.at(static_cast<std::size_t>(std::clamp(index, 0, 11))).get();
}

TDateTime TCalendarGridYearly::FirstDate() const
{
  return EncodeDate(Year(), 1, 1);
}

TDateTime TCalendarGridYearly::LastDate() const
{
  return EncodeDate(Year(), 12, 31);
}

void TCalendarGridYearly::Refresh(int what)
{
  m_weekCounter = 1;
  if (what == mrPosition)
    Layout();
  const TCalendarLayout& layout = CalendarLayout();
  for (int m = 1; m <= 12; ++m) {
    const TGridPos origin = layout.BlockOrigin(m);
    MonthGrid(m - 1)->Refresh(what, m_weekCounter, origin.col, origin.row, layout.BlockColumns());
  }
  DrawGrid().InvalidateGrid();
}

TMonthGrid* TCalendarGridYearly::MonthGridAt(int col, int row) const
{
  return MonthGrid(MonthIndexAt(col, row));
}

int TCalendarGridYearly::MonthIndexAt(int col, int row) const
{
  return CalendarLayout().MonthIndexAt(col, row);
}

bool TCalendarGridYearly::Overtaken(int year, int) const
{
  return year != Settings().Year();
}

} // namespace orv
