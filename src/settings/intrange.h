#pragma once

// The valid values of the integer keys of the files users edit by hand: settings,
// scheme and language files. Each key's range is declared once, next to its default
// (settingsgroups.h for the settings file, schemefile.cpp for scheme files,
// languagelist.cpp for language files); the readers, the command line and the
// settings pages take it from there.
//
// The one rule every reader applies: a value that is not a decimal integer, or lies
// outside its key's range, is replaced by the key's default, exactly as a missing
// key is. Nothing is clamped: a number outside the range is far more often a typing
// slip or a damaged file than a wish for "as much as allowed", and the default is
// a value the program was designed around. The settings pages do clamp what the
// user types into them, to the same ranges.

#include "engine/kzlfont.h"

#include <limits>

namespace orv {

struct TIntRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();

  [[nodiscard]] constexpr bool Contains(int value) const noexcept { return value >= min && value <= max; }
  /// `value` when it is in range, else `def`.
  [[nodiscard]] constexpr int Or(int value, int def) const noexcept { return Contains(value) ? value : def; }
  friend constexpr bool operator==(const TIntRange&, const TIntRange&) = default;
};

// --- Ranges several keys share ---------------------------------------------------

/// Window positions and edges: X11 keeps them in 16-bit signed integers, and keeping
/// every edge inside this range also keeps `right - left` far from overflowing.
inline constexpr TIntRange kScreenCoordinateRange{-32768, 32767};
/// Sizes of windows, panels, lists and columns in pixels (0 = collapsed).
inline constexpr TIntRange kWindowSizeRange{0, 32767};
/// Heights of calendar and list rows and widths of calendar columns: at least one
/// pixel, and no more than a screen.
inline constexpr TIntRange kCellSizeRange{1, 4096};
/// Grid line widths in pixels.
inline constexpr TIntRange kGridLineWidthRange{0, 100};
/// Font sizes in points, as the theme page's up-down control offers them.
inline constexpr TIntRange kFontSizeRange{1, 64};
/// Windows charset numbers (a byte).
inline constexpr TIntRange kFontCharsetRange{0, 255};
/// A selected row of a list on the settings panel; restoring selects at most the
/// last row, so any row number is harmless, a negative one means none.
inline constexpr TIntRange kListRowRange{0, std::numeric_limits<int>::max()};
/// Boolean-like switches stored as integers (0/1).
inline constexpr TIntRange kSwitchRange{0, 1};

/// A colour as stored: 0x00BBGGRR, or a system colour (0x80 in the high byte, the
/// system colour's number below). Other high bytes mean nothing.
[[nodiscard]] constexpr bool IsValidColor(TColorRef color) noexcept
{
  return (color & 0xFF000000u) == 0 || IsSystemColor(color);
}

} // namespace orv
