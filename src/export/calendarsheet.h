#pragma once

// The calendar as a spreadsheet, without the spreadsheet: which sheet cell every
// calendar cell becomes, with what text, look, merge, frame and comment, and the
// sizes of the columns and rows. The calendar view fills it (viewsheet.h), the
// workbook writer turns it into a file (sheetfile.h).
//
// Sheet layout, in the sheet's own numbering (column 1 = "A", row 1 = the top row):
// calendar area column c and row r go to column 2 (c - first + 1) and row
// 2 (r - first + 2). Even columns and even rows from row 4 hold calendar cells, odd
// columns and odd rows are grid lines, row 2 holds the year title. With C area
// columns and R area rows the sheet uses columns 1 .. 2C + 1 and rows 1 .. 2R + 3.

#include "engine/kzlfont.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv {

[[nodiscard]] constexpr int SheetColumn(int areaColumn, int firstAreaColumn) noexcept
{
  return 2 * (areaColumn - firstAreaColumn + 1);
}
[[nodiscard]] constexpr int SheetRow(int areaRow, int firstAreaRow) noexcept
{
  return 2 * (areaRow - firstAreaRow + 2);
}

/// How a day's frame marker shows on its cell.
enum class TSheetBorder { None, Thin, Thick };

/// One calendar cell on the sheet. Colours of `look` are plain RGB values
/// (0x00BBGGRR); system colours are resolved before they get here.
struct TSheetCell {
  int column = 2; // sheet column, 1-based
  int row = 4;    // sheet row, 1-based
  /// The last column of a merged title; equal to `column` for every other cell.
  int lastColumn = 2;
  QString text;
  /// Kept as text even when it reads as a number (the month titles).
  bool asText = false;
  TKzlFont look;
  TSheetBorder border = TSheetBorder::None;
  TColorRef borderColor = kBlack;
  /// The day's events, one per line; empty for none.
  QString comment;
};

struct TSheetTitle {
  QString text;
  TKzlFont look;
  int height = 50; // pixels
};

struct TCalendarSheet {
  QString name;         // the worksheet's name
  int areaColumns = 1;  // C
  int areaRows = 1;     // R
  int columnWidth = 24; // pixels of a calendar column
  int rowHeight = 20;   // pixels of a calendar row
  bool gridLines = false;
  TColorRef gridColor = kBlack;     // plain RGB
  std::optional<TSheetTitle> title; // the year over the calendar; none: rows 1 and 2 get no height
  std::vector<TSheetCell> cells;    // in export order: area column by column, each top to bottom

  [[nodiscard]] int Columns() const noexcept { return 2 * areaColumns + 1; }
  [[nodiscard]] int Rows() const noexcept { return 2 * areaRows + 3; }
};

/// Width of a grid column and height of a grid row in pixels, 0 without grid lines.
inline constexpr int kGridColumnPixels = 1;
inline constexpr int kGridRowPixels = 2;

} // namespace orv
