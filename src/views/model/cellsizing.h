#pragma once

// Column widths and row heights of the calendar grid: every area column (row) has
// one size, the two margins take what is left, and with grid lines the last area
// column (row) is one line wider so the closing line fits.

namespace orv {

struct TAxisSizes {
  int cell = 0;     // every area column (row); store it back as the setting when fitting
  int leading = 0;  // left (top) margin
  int trailing = 0; // right (bottom) margin
  int last = 0;     // the last area column (row): cell + grid-line width
  /// Client size minus the total; negative when the grid needs a scroll bar.
  int leftover = 0;
};

/// Widths for `areaColumns` columns. With `fit` the columns share the client width,
/// two pixels kept for each margin (never below 1 pixel); else `storedWidth` is used.
[[nodiscard]] TAxisSizes SizeColumns(bool fit, int clientWidth, int areaColumns, int gridWidth,
                                     int storedWidth) noexcept;
/// Heights for `areaRows` rows, the same way with no pixels kept for the margins.
[[nodiscard]] TAxisSizes SizeRows(bool fit, int clientHeight, int areaRows, int gridWidth,
                                  int storedHeight) noexcept;

} // namespace orv
