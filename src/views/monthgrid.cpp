#include "views/monthgrid.h"

#include "engine/eventscontainer.h"
#include "settings/language.h"
#include "settings/pluginhost.h"
#include "settings/settings.h"
#include "views/model/monthtexts.h"
#include "views/model/weeknumbers.h"

namespace orv {

TMonthGrid::TMonthGrid(const TDrawGrid& control, TSettings& settings, TLanguage& language,
                       TEventsContainer& events, const TAppearanceScheme& scheme, int month)
    : m_control(control)
    , m_settings(settings)
    , m_language(language)
    , m_events(events)
    , m_scheme(scheme)
    , m_month(month)
    , m_firstWeekday(settings.Calendar().firstWeekDay)
{
  for (auto& week : m_cells.days)
    for (auto& cell : week)
      cell = NewCell(ckDay);
  for (auto& cell : m_cells.headers)
    cell = NewCell(ckWeekdayHeader);
  for (auto& cell : m_cells.weekNumbers)
    cell = NewCell(ckWeekNumber);
  m_cells.title = NewCell(ckMonthTitle);
  m_cells.corner = NewCell(ckCorner);
  m_cells.titleSequence.assign(static_cast<std::size_t>(m_span), m_cells.title.get());
  FillTitle();
}

std::unique_ptr<TGridCell> TMonthGrid::NewCell(TCellKind kind) const
{
  return std::make_unique<TGridCell>(&m_control, m_scheme, nullptr, kind);
}

std::uint16_t TMonthGrid::ColumnDayType(int column) const noexcept
{
  return static_cast<std::uint16_t>(
      orv::ColumnDayType(m_settings.Calendar().holidays, m_firstWeekday, column));
}

void TMonthGrid::Fill(int blockColumn, int blockRow, int year, int& counter, int span, int month)
{
  if (month != 0)
    m_month = month;
  m_year = year;
  m_daysInMonth = orv::DaysInMonth(year, m_month);
  m_firstWeekday = m_settings.Calendar().firstWeekDay;
  Reposition(blockColumn, blockRow, span);
  FillDays();
  FillWeekNumbers(counter);
  FillHeaders();
  FillTitle();
}

void TMonthGrid::FillDays()
{
  const TMonthDays days = Days();
  // The engine's rules must not be read while its worker computes; the cells then
  // show the plain weekday types until the next fill.
  const bool engineFree = !m_events.IsBusy();
  for (int r = 0; r < kWeekRows; ++r) {
    for (int k = 0; k < kWeekColumns; ++k) {
      const std::uint16_t columnType = ColumnDayType(k);
      const auto date = days.DateAt(r, k);
      TGridCell& cell = Day(r, k);
      if (!date) {
        cell.SetContent(QString(), columnType, nullptr, false, 0, nullptr, false);
        continue;
      }
      std::uint16_t flags = engineFree ? m_events.Dates().DayFlags(*date, emCalendar) : 0;
      // The engine's day type (a moved weekend day) replaces the column's when the
      // two disagree; flags without a day type take the column's.
      const std::uint16_t engineType = flags & (kWorkingDayFlag | kDayOffFlag);
      if (engineType == 0 || (engineType & columnType) != 0)
        flags |= columnType;
      // A plug-in day asks the plug-ins for a look of their own: the first that has
      // one gives it, or the plug-in scheme element when its item brings none.
      std::optional<TKzlFont> look;
      if (engineFree && (flags & kPluginDayFlag))
        look = m_settings.PluginHost().CellLook(
            *date, m_settings.SchemeElement(kPriorityEntries[kPluginEntry].element));
      cell.SetContent(QString::number(days.DayAt(r, k)), flags, nullptr, false, *date,
                      look ? &*look : nullptr, look.has_value());
    }
  }
}

void TMonthGrid::FillWeekNumbers(int& counter)
{
  const auto numbers =
      WeekNumbersOfMonth(TWeekNumbering::From(m_settings.Calendar()), m_year, m_month, counter);
  for (int r = 0; r < kWeekRows; ++r) {
    const int n = numbers[static_cast<std::size_t>(r)];
    WeekNumber(r).SetContent(n != 0 ? QString::number(n) : QString(), 0, nullptr, false, 0, nullptr, false);
  }
}

void TMonthGrid::FillHeaders()
{
  const QStringList& names = m_language.WeekdayShortNames();
  for (int k = 0; k < kWeekColumns; ++k) {
    const int index = WeekdayIndexOfColumn(m_firstWeekday, k);
    Header(k).SetContent(names.value(index), ColumnDayType(k), nullptr, false, 0, nullptr, false);
  }
}

void TMonthGrid::FillTitle()
{
  // A single month with the year panel hidden would show no year anywhere: its
  // title carries it.
  const bool withYear = m_settings.ViewMode() == vmMonthly && !m_settings.YearPanel().visible.For(vmMonthly);
  const QString text =
      MonthTitleText(m_language, m_month, m_settings.Calendar().showMonthNumber, withYear ? m_year : 0);
  m_cells.title->SetContent(text, 0, nullptr, false, 0, nullptr, false);
  m_cells.titleSequence.assign(static_cast<std::size_t>(m_span), m_cells.title.get());
}

void TMonthGrid::Reposition(int blockColumn, int blockRow, int span)
{
  m_blockColumn = blockColumn;
  m_blockRow = blockRow;
  m_span = span > 0 ? span : m_span;
  m_cells.titleSequence.assign(static_cast<std::size_t>(m_span), m_cells.title.get());
}

void TMonthGrid::RefreshDayTypes()
{
  const auto& moves = m_settings.MoveWeekend().moves;
  const TMonthDays days = Days();
  for (int r = 0; r < kWeekRows; ++r) {
    for (int k = 0; k < kWeekColumns; ++k) {
      TGridCell& cell = Day(r, k);
      const auto date = days.DateAt(r, k);
      const std::uint16_t type =
          date ? static_cast<std::uint16_t>(CellDayType(m_settings.Calendar().holidays, *date, moves))
               : ColumnDayType(k);
      const auto flags =
          static_cast<std::uint16_t>((cell.DayFlags() & ~(kWorkingDayFlag | kDayOffFlag)) | type);
      cell.SetContent(cell.Text(), flags, cell.Tag(), false, cell.Date(), cell.PluginAppearance(),
                      cell.PluginAppearanceValid());
    }
  }
}

void TMonthGrid::Refresh(int what, int& counter, int blockColumn, int blockRow, int span)
{
  switch (what) {
  case mrDayTypes:
    RefreshDayTypes();
    FillHeaders();
    break;
  case mrHeaders:
    FillHeaders();
    break;
  case mrWeekNumbers:
    FillWeekNumbers(counter);
    break;
  case mrTitle:
    FillTitle();
    break;
  case mrPosition:
    Reposition(blockColumn, blockRow, span);
    break;
  case mrFirstWeekday:
    if (m_settings.Calendar().firstWeekDay == m_firstWeekday)
      break;
    // The days are laid out afresh for the new first weekday: the same dates land
    // in the same cells as moving the old cells would put them, and the flags are
    // read again rather than trusted from a layout that no longer exists.
    m_firstWeekday = m_settings.Calendar().firstWeekDay;
    FillDays();
    RefreshDayTypes();
    FillHeaders();
    FillWeekNumbers(counter);
    break;
  default:
    break;
  }
}

} // namespace orv
