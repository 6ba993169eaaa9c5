#pragma once

// Where the month blocks of the calendar lie on the draw grid and what every grid
// position shows. Row 0, column 0, the last row and the last column are margins;
// the cell area between them is tiled by month blocks of 8 rows x 8 columns
// (horizontal weeks) or 9 rows x 7 columns (vertical weeks):
//   horizontal: row 0 title; row 1 corner + 7 weekday headers;
//               rows 2..7 week number + 7 day cells of week row 0..5
//   vertical:   row 0 title; row 1 corner + 6 week numbers;
//               rows 2..8 weekday header + 6 day cells of weekday column 0..6

#include "views/model/cellkind.h"

namespace orv {

struct TGridPos {
  int col = 0;
  int row = 0;
  friend constexpr bool operator==(const TGridPos&, const TGridPos&) = default;
};

/// What one grid position shows.
struct TLayoutCell {
  TCellKind kind = ckOutside;
  int month = 0;   // 1..12 inside a block, 0 for ckOutside
  int week = -1;   // week row 0..5 of ckWeekNumber and ckDay, else -1
  int column = -1; // weekday column 0..6 of ckWeekdayHeader and ckDay, else -1
  int slice = 0;   // ckMonthTitle: the position's column inside the block (0..span-1)
  friend constexpr bool operator==(const TLayoutCell&, const TLayoutCell&) = default;
};

/// The months-per-column values the yearly view offers.
inline constexpr int kMonthsPerColumnChoices[] = {1, 2, 3, 4, 6, 12};

/// A stored months-per-column value made usable: a value the view does not offer
/// (one that does not divide 12) becomes 4, as the settings panel shows it.
[[nodiscard]] int NormalizeMonthsPerColumn(int monthsPerColumn) noexcept;

/// The geometry of one calendar view. A small value type: rebuild it when the
/// months per column, the week direction or (monthly) the month changes.
class TCalendarLayout {
public:
  /// The yearly view: twelve blocks, `monthsPerColumn` (normalized) above each
  /// other, January to December row by row.
  [[nodiscard]] static TCalendarLayout Yearly(int monthsPerColumn, bool verticalWeeks) noexcept;
  /// The monthly view: the one block of `month` (1..12) at the area's top-left.
  [[nodiscard]] static TCalendarLayout Monthly(int month, bool verticalWeeks) noexcept;

  [[nodiscard]] bool IsMonthly() const noexcept { return m_monthly; }
  [[nodiscard]] bool VerticalWeeks() const noexcept { return m_vertical; }
  /// Month blocks per grid column of blocks (R) and per grid row of blocks (C).
  [[nodiscard]] int MonthRows() const noexcept { return m_monthRows; }
  [[nodiscard]] int MonthColumns() const noexcept { return m_monthColumns; }
  /// Size of one block in grid rows and columns; BlockColumns() is also the span.
  [[nodiscard]] int BlockRows() const noexcept { return m_vertical ? 9 : 8; }
  [[nodiscard]] int BlockColumns() const noexcept { return m_vertical ? 7 : 8; }
  [[nodiscard]] int ColCount() const noexcept { return m_monthColumns * BlockColumns() + 2; }
  [[nodiscard]] int RowCount() const noexcept { return m_monthRows * BlockRows() + 2; }
  /// The cell area, inclusive bounds.
  [[nodiscard]] int FirstColumn() const noexcept { return 1; }
  [[nodiscard]] int LastColumn() const noexcept { return ColCount() - 2; }
  [[nodiscard]] int FirstRow() const noexcept { return 1; }
  [[nodiscard]] int LastRow() const noexcept { return RowCount() - 2; }
  [[nodiscard]] int AreaColumns() const noexcept { return LastColumn() - FirstColumn() + 1; }
  [[nodiscard]] int AreaRows() const noexcept { return LastRow() - FirstRow() + 1; }
  [[nodiscard]] bool InArea(int col, int row) const noexcept;
  /// The nearest position inside the cell area.
  [[nodiscard]] TGridPos ClampToArea(int col, int row) const noexcept;

  /// Months shown: 1..12 in the yearly view, the one month in the monthly view.
  [[nodiscard]] int FirstMonth() const noexcept { return m_monthly ? m_month : 1; }
  [[nodiscard]] int LastMonth() const noexcept { return m_monthly ? m_month : 12; }
  /// Top-left position of the block of a shown month.
  [[nodiscard]] TGridPos BlockOrigin(int month) const noexcept;
  /// Index 0..11 of the month whose block holds an area position (monthly: the
  /// shown month's index wherever the position lies).
  [[nodiscard]] int MonthIndexAt(int col, int row) const noexcept;

  /// What the position shows; ckOutside outside the cell area.
  [[nodiscard]] TLayoutCell CellAt(int col, int row) const noexcept;
  /// Positions of the cells of a shown month's block.
  [[nodiscard]] TGridPos DayCellPos(int month, int week, int column) const noexcept;
  [[nodiscard]] TGridPos WeekNumberPos(int month, int week) const noexcept;
  [[nodiscard]] TGridPos WeekdayHeaderPos(int month, int column) const noexcept;

private:
  TCalendarLayout(bool monthly, bool vertical, int monthRows, int monthColumns, int month) noexcept
      : m_monthly(monthly)
      , m_vertical(vertical)
      , m_monthRows(monthRows)
      , m_monthColumns(monthColumns)
      , m_month(month)
  {
  }

  bool m_monthly;
  bool m_vertical;
  int m_monthRows;
  int m_monthColumns;
  int m_month; // the monthly view's month
};

} // namespace orv
