#include "views/calendargridmonthly.h"

#include "settings/settings.h"
#include "views/model/weeknumbers.h"
#include "views/monthgrid.h"

#include <algorithm>

namespace orv {

TCalendarGridMonthly::TCalendarGridMonthly(TDrawGrid& drawGrid, TSettings& settings, TLanguage& language,
                                           TEventsContainer& events, QMenu* popupMenu,
                                           TCalendarCallbacks callbacks)
    : TCalendarGrid(drawGrid, settings, language, events, popupMenu, std::move(callbacks))
    , m_block(std::make_unique<TMonthGrid>(drawGrid, settings, language, events, Scheme(),
                                           std::clamp(settings.Month(), 1, 12)))
{
  SetPeriod(settings.Year(), std::clamp(settings.Month(), 1, 12));
  Rebuild();
}

TCalendarGridMonthly::~TCalendarGridMonthly() = default;

int TCalendarGridMonthly::StartCounter() const
{
  return orv::StartCounter(TWeekNumbering::From(Settings().Calendar()), Year(), Month());
}

void TCalendarGridMonthly::Fill(int year, int month)
{
  SetPeriod(year, std::clamp(month != 0 ? month : Month(), 1, 12));
  if (CalendarLayout().FirstMonth() != Month())
    Layout(); // positions report the shown month
  m_weekCounter = StartCounter();
  const TCalendarLayout& layout = CalendarLayout();
  m_block->Fill(layout.FirstColumn(), layout.FirstRow(), year, m_weekCounter, layout.BlockColumns(), Month());
}

void TCalendarGridMonthly::Layout()
{
  ApplyLayout(TCalendarLayout::Monthly(Month(), Settings().Calendar().verticalWeeks));
}

TMonthGrid* TCalendarGridMonthly::MonthGrid(int) const
{
  return m_block.get();
}

TDateTime TCalendarGridMonthly::FirstDate() const
{
  return EncodeDate(Year(), Month(), 1);
}

TDateTime TCalendarGridMonthly::LastDate() const
{
  return EncodeDate(Year(), Month(), orv::DaysInMonth(Year(), Month()));
}

void TCalendarGridMonthly::Refresh(int what)
{
  m_weekCounter = StartCounter();
  if (what == mrPosition)
    Layout();
  const TCalendarLayout& layout = CalendarLayout();
  m_block->Refresh(what, m_weekCounter, layout.FirstColumn(), layout.FirstRow(), layout.BlockColumns());
  DrawGrid().InvalidateGrid();
}

TMonthGrid* TCalendarGridMonthly::MonthGridAt(int, int) const
{
  return m_block.get();
}

int TCalendarGridMonthly::MonthIndexAt(int, int) const
{
  return Month() - 1;
}

bool TCalendarGridMonthly::Overtaken(int year, int month) const
{
  // A newer navigation has already moved the settings to another year of this month.
  return year != Settings().Year() && month == Settings().Month();
}

} // namespace orv
