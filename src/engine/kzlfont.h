#pragma once

// The look of one scheme element (`TKzlFont`) and the date marker of a calendar
// element (`TMarker`). Plain values: no QFont or QColor here, so the
// engine, the settings and the command line use them without a GUI; the views
// turn them into fonts and brushes when they paint.

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

/// A colour as the settings and scheme files store it: 0x00BBGGRR, or a system
/// colour (high byte 0x80, the low byte the system colour's index). Written to
/// files as a signed 32-bit decimal, so system colours come out negative.
using TColorRef = std::uint32_t;

[[nodiscard]] constexpr TColorRef Rgb(int r, int g, int b) noexcept
{
  return static_cast<TColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
[[nodiscard]] constexpr int RedOf(TColorRef c) noexcept
{
  return static_cast<int>(c & 0xFF);
}
[[nodiscard]] constexpr int GreenOf(TColorRef c) noexcept
{
  return static_cast<int>((c >> 8) & 0xFF);
}
[[nodiscard]] constexpr int BlueOf(TColorRef c) noexcept
{
  return static_cast<int>((c >> 16) & 0xFF);
}
[[nodiscard]] constexpr bool IsSystemColor(TColorRef c) noexcept
{
  return (c & 0xFF000000u) == 0x80000000u;
}

inline constexpr TColorRef kBlack = 0x00000000;
inline constexpr TColorRef kWhite = 0x00FFFFFF;

/// Font style bits, in the order of the stored bit strings ("Styles", "Font.Style":
/// character 0 bold, 1 italic, 2 underline, 3 strikeout).
enum TFontStyleBit : std::uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};
inline constexpr int kFontStyleCount = 4;
using TFontStyles = std::uint8_t; // an or of TFontStyleBit

/// Horizontal alignment of a scheme element.
enum THAlign : std::uint8_t { haLeft = 0, haRight = 1, haCenter = 2 };
/// Vertical alignment of a scheme element.
enum TVAlign : std::uint8_t { vaTop = 0, vaBottom = 1, vaCenter = 2 };

/// One scheme element; its nine fields in their stored order. Copying copies
/// all of them.
struct TKzlFont {
  QString name;                   // font face name
  int size = 8;                   // points
  TFontStyles style = 0;          // TFontStyleBit
  TColorRef color = kBlack;       // text; for elements 7 and 8 also the grid lines
  TColorRef backColor = kWhite;   // cell fill
  std::uint8_t hAlign = haCenter; // THAlign
  std::uint8_t vAlign = vaCenter; // TVAlign
  int hIndent = 0;                // pixels, with left and right alignment
  int vIndent = 0;                // pixels, with top and bottom alignment

  friend bool operator==(const TKzlFont&, const TKzlFont&) = default;
};

/// Date marker types, in the order of the marker-type selector.
enum TMarkerKind : std::int32_t {
  mkNone = 0,
  mkFrame = 1,
  mkThickFrame = 2,
  mkLeftCorner = 3,
  mkRightCorner = 4,
};
inline constexpr int kMarkerKindCount = 5;

struct TMarker {
  TMarkerKind type = mkNone;
  TColorRef color = kBlack;

  friend bool operator==(const TMarker&, const TMarker&) = default;
};

/// The element table has exactly this many entries; the index is fixed.
inline constexpr int kSchemeElementCount = 41;

enum TSchemeElement : int {
  seYearPanel = 0,
  seMonthNames = 1,
  seWeekdayHeaderWorking = 2, // also the starting look of every cell
  seWeekdayHeaderWeekend = 3,
  seWeekNumbers = 4,
  seWorkingDays = 5,
  seDaysOff = 6,
  seCalendar = 7,  // outside the month blocks; colour = calendar grid lines
  seDatesList = 8, // colour = dates-list grid lines
  seFirstKindElement = 9,
};

/// The four uses of a kind's elements: 9 + 4k + use.
enum TKindElementUse : int { euListDate = 0, euListText = 1, euCalendar = 2, euTooltip = 3 };

/// The element of event kind `kind` (0..7) in one use.
[[nodiscard]] constexpr int KindElement(int kind, int use) noexcept
{
  return seFirstKindElement + 4 * kind + use;
}

/// The calendar elements of kinds 0..6, the only ones that carry a marker (the
/// plug-in element 39 has none).
inline constexpr std::array<int, 7> kMarkerElements{11, 15, 19, 23, 27, 31, 35};

[[nodiscard]] constexpr bool HasMarker(int element) noexcept
{
  for (const int e : kMarkerElements)
    if (e == element)
      return true;
  return false;
}

} // namespace orv
