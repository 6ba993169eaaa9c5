#pragma once

// What assistive technology (a screen reader) learns of a draw grid's cells. The
// grid paints every pixel of its cells itself, so without these answers a screen
// reader sees one blank rectangle; the grid's owner, which knows what each cell
// shows, gives them.

#include <QString>

#include <functional>
#include <vector>

namespace orv {

/// A cell position; col and row are -1 when the position holds no cell.
struct TGridCoord {
  int col = -1;
  int row = -1;

  [[nodiscard]] bool IsValid() const noexcept { return col >= 0 && row >= 0; }
  friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

enum class TGridCellRole {
  Cell,         // a cell of data (a day, a row of the dates list)
  ColumnHeader, // names the cells below it (a weekday, a month title)
  RowHeader,    // names the cells right of it (a week number)
};

struct TGridCellAccess {
  QString name;        // what a screen reader says for the cell
  QString description; // said after a pause, when the user asks for more
  TGridCellRole role = TGridCellRole::Cell;
  bool selected = false;
  /// Cells heading this one's column and row, the outermost first; cells that
  /// do not exist are left out.
  std::vector<TGridCoord> columnHeaders;
  std::vector<TGridCoord> rowHeaders;
};

/// The owner's answer for one cell, asked every time a screen reader reads it, so
/// it is never stale. Without it every cell is nameless and the cursor cell alone
/// is selected.
using TGridAccessProvider = std::function<TGridCellAccess(int col, int row)>;

} // namespace orv
