#pragma once

// TMonthGrid: the cells of one month block (title, weekday headers, six week rows
// of day cells, week numbers, corner). The calendar views place the block on the
// draw grid and read its cells; the block fills them from the date engine, the
// weekend settings and the language. Where each cell lies on the grid is the
// layout's business (views/model/calendarlayout.h), not the block's.

#include "engine/calendarmath.h"
#include "views/gridcell.h"
#include "views/model/monthdays.h"

#include <array>
#include <memory>
#include <vector>

namespace orv {

class TAppearanceScheme;
class TDrawGrid;
class TEventsContainer;
class TLanguage;
class TSettings;

/// What TMonthGrid::Refresh updates.
enum TMonthRefresh : int {
  mrDayTypes = 0,     // day types of the day cells (moved weekend days), then the headers
  mrHeaders = 1,      // the weekday headers
  mrWeekNumbers = 2,  // the week numbers
  mrTitle = 3,        // the title text
  mrPosition = 4,     // a new block position and span
  mrFirstWeekday = 5, // the first weekday changed: day cells re-arranged, then 0, 1, 2
};

/// The cells of a block. Day cells are [week row 0..5][weekday column 0..6], column
/// 0 showing the first weekday of the settings.
struct TMonthGridElements {
  std::array<std::array<std::unique_ptr<TGridCell>, kWeekColumns>, kWeekRows> days;
  std::array<std::unique_ptr<TGridCell>, kWeekColumns> headers;
  std::array<std::unique_ptr<TGridCell>, kWeekRows> weekNumbers;
  std::unique_ptr<TGridCell> title;
  /// One entry per block column, all pointing at `title`, so that every column of
  /// the title row finds the one title cell.
  std::vector<TGridCell*> titleSequence;
  std::unique_ptr<TGridCell> corner;
};

class TMonthGrid {
public:
  /// Creates every cell empty and titles the block with the month's name. All
  /// references must outlive the block.
  TMonthGrid(const TDrawGrid& control, TSettings& settings, TLanguage& language, TEventsContainer& events,
             const TAppearanceScheme& scheme, int month);

  TMonthGrid(const TMonthGrid&) = delete;
  TMonthGrid& operator=(const TMonthGrid&) = delete;

  /// Places the block, fills every cell for `year` and runs the week `counter` on.
  /// `month` 0 keeps the block's month (the yearly view's blocks never change it).
  void Fill(int blockColumn, int blockRow, int year, int& counter, int span, int month = 0);
  /// Updates one aspect (TMonthRefresh). `counter` serves the week numbers (2 and
  /// 5); the position arguments serve 4.
  void Refresh(int what, int& counter, int blockColumn = 0, int blockRow = 0, int span = 0);
  void Reposition(int blockColumn, int blockRow, int span);

  [[nodiscard]] int Month() const noexcept { return m_month; }
  [[nodiscard]] int Year() const noexcept { return m_year; }
  [[nodiscard]] int DaysInMonth() const noexcept { return m_daysInMonth; }
  [[nodiscard]] int BlockColumn() const noexcept { return m_blockColumn; }
  [[nodiscard]] int BlockRow() const noexcept { return m_blockRow; }
  [[nodiscard]] int Span() const noexcept { return m_span; }
  /// The first weekday the day cells are arranged for.
  [[nodiscard]] int FirstWeekday() const noexcept { return m_firstWeekday; }
  [[nodiscard]] TMonthDays Days() const noexcept { return {m_year, m_month, m_firstWeekday}; }

  [[nodiscard]] TGridCell& Day(int week, int column) const { return *m_cells.days.at(week).at(column); }
  [[nodiscard]] TGridCell& Header(int column) const { return *m_cells.headers.at(column); }
  [[nodiscard]] TGridCell& WeekNumber(int week) const { return *m_cells.weekNumbers.at(week); }
  /// The title as the block column `slice` (0..span-1) finds it.
  [[nodiscard]] TGridCell& Title(int slice = 0) const { return *m_cells.titleSequence.at(slice); }
  [[nodiscard]] TGridCell& Corner() const { return *m_cells.corner; }

private:
  [[nodiscard]] std::unique_ptr<TGridCell> NewCell(TCellKind kind) const;
  void FillDays();
  void FillWeekNumbers(int& counter);
  void FillHeaders();
  void FillTitle();
  void RefreshDayTypes();
  [[nodiscard]] std::uint16_t ColumnDayType(int column) const noexcept;

  const TDrawGrid& m_control;
  TSettings& m_settings;
  TLanguage& m_language;
  TEventsContainer& m_events;
  const TAppearanceScheme& m_scheme;
  TMonthGridElements m_cells;
  int m_month;
  int m_year = 1;
  int m_daysInMonth = 31;
  int m_blockColumn = 0;
  int m_blockRow = 0;
  int m_span = 8;
  int m_firstWeekday = 1;
};

} // namespace orv
