#include "settings/fontscheme.h"

#include <QString>

#include <array>

namespace orv {
namespace {

// The factory theme. data/Scheme/default.sch holds the same values, so a program
// without its scheme files looks the same as a fresh installation; change both
// together (a test compares them).
//
// The idea: a white page with near-black text and one hue per kind of day, so
// that they are told apart at a glance: weekends red text on a faint rose, public
// holidays the only solid fill (white on red), religious holidays purple, other
// dates green, personal events teal, notes yellow, additional sets brown, plug-in
// dates blue-grey. Today is bold blue on a light blue with a thick blue frame, the
// one marker that never needs looking for. Every text colour reaches at least
// 4.5:1 on its background, every marker 3:1 (checked by the theme tests).

constexpr TColorRef Hex(std::uint32_t rgb) noexcept
{
  return Rgb(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

struct TKindLook {
  TColorRef calendarText;
  TColorRef calendarFill;
  TFontStyles calendarStyle;
  TColorRef ink;  // the kind's text in the dates list and the hint
  TColorRef tint; // the date column's fill in the dates list
  TMarker marker; // calendar marker (kinds 0..6)
};

constexpr TColorRef kPage = Hex(0xFFFFFF);
constexpr TColorRef kText = Hex(0x1F2933);
constexpr TColorRef kHeaderFill = Hex(0xF1F3F5);
constexpr TColorRef kHeaderText = Hex(0x3E4C59);
constexpr TColorRef kWeekendText = Hex(0xB3261E);
constexpr TColorRef kWeekendFill = Hex(0xFDF0EF);
constexpr TColorRef kTitleText = Hex(0x1F3A5F);
constexpr TColorRef kTitleFill = Hex(0xE6EDF5);
constexpr TColorRef kWeekNumberText = Hex(0x66707A);
constexpr TColorRef kGridLine = Hex(0xD3D8DE);
constexpr TColorRef kListGridLine = Hex(0xE3E7EB);
constexpr TColorRef kOutsideFill = Hex(0xF7F8FA);
constexpr TColorRef kHintFill = Hex(0xFBFBF8);

constexpr std::array<TKindLook, 8> kKinds{{
    // current date
    {Hex(0x0B3D91), Hex(0xD9E5FF), fsBold, Hex(0x0B3D91), Hex(0xE4EDFF), {mkThickFrame, Hex(0x1D4ED8)}},
    // public holidays
    {Hex(0xFFFFFF), Hex(0xC62828), fsBold, Hex(0xB3261E), Hex(0xFDE3E1), {}},
    // religious holidays
    {Hex(0x5B2C83), Hex(0xEFE5F8), fsBold, Hex(0x5B2C83), Hex(0xF3ECFA), {}},
    // other dates
    {Hex(0x2F6B1F), Hex(0xE6F2D9), 0, Hex(0x2F6B1F), Hex(0xEDF6E4), {}},
    // personal events: the corner shows them on days whose look another kind wins
    {Hex(0x00636E), Hex(0xD4F1F4), fsBold, Hex(0x00636E), Hex(0xE0F5F7), {mkLeftCorner, Hex(0x00838F)}},
    // notes
    {Hex(0x6B5200), Hex(0xFFF3C4), 0, Hex(0x6B5200), Hex(0xFFF6D6), {mkRightCorner, Hex(0xA37A00)}},
    // additional sets
    {Hex(0x6D4C41), Hex(0xF1E8E2), 0, Hex(0x6D4C41), Hex(0xF5EFEB), {mkFrame, Hex(0x8D6E63)}},
    // plug-in dates (no marker: the plug-in element has none)
    {Hex(0x37474F), Hex(0xECEFF1), 0, Hex(0x37474F), Hex(0xF1F3F4), {}},
}};

TKzlFont Look(int size, TFontStyles style, TColorRef color, TColorRef back, std::uint8_t hAlign = haCenter,
              std::uint8_t vAlign = vaCenter, int hIndent = 0, int vIndent = 0)
{
  return TKzlFont{.name = QString::fromLatin1(kBuiltInSchemeFont),
                  .size = size,
                  .style = style,
                  .color = color,
                  .backColor = back,
                  .hAlign = hAlign,
                  .vAlign = vAlign,
                  .hIndent = hIndent,
                  .vIndent = vIndent};
}

} // namespace

std::vector<TKzlFont> BuiltInSchemeElements()
{
  // Sizes fit the default 24 x 20 pixel day cell at 96 dpi: two bold digits of
  // DejaVu Sans 9 pt are about 16 pixels wide.
  std::vector<TKzlFont> e(kSchemeElementCount);
  e[seYearPanel] = Look(20, fsBold, kTitleText, kPage);
  e[seMonthNames] = Look(9, fsBold, kTitleText, kTitleFill);
  e[seWeekdayHeaderWorking] = Look(8, 0, kHeaderText, kHeaderFill);
  e[seWeekdayHeaderWeekend] = Look(8, 0, kWeekendText, kHeaderFill);
  e[seWeekNumbers] = Look(7, fsItalic, kWeekNumberText, kPage);
  e[seWorkingDays] = Look(9, 0, kText, kPage);
  e[seDaysOff] = Look(9, 0, kWeekendText, kWeekendFill);
  e[seCalendar] = Look(9, 0, kGridLine, kOutsideFill);
  e[seDatesList] = Look(9, 0, kListGridLine, kPage);
  for (int kind = 0; kind < 8; ++kind) {
    const TKindLook& k = kKinds[static_cast<std::size_t>(kind)];
    // In the dates list the tinted, bold date column carries the kind's colour and
    // the text column stays on the page, so long lists remain calm to read.
    e[static_cast<std::size_t>(KindElement(kind, euListDate))] =
        Look(9, fsBold, k.ink, k.tint, haLeft, vaCenter, 4);
    e[static_cast<std::size_t>(KindElement(kind, euListText))] =
        Look(9, 0, k.ink, kPage, haLeft, vaCenter, 4);
    e[static_cast<std::size_t>(KindElement(kind, euCalendar))] =
        Look(9, k.calendarStyle, k.calendarText, k.calendarFill);
    e[static_cast<std::size_t>(KindElement(kind, euTooltip))] =
        Look(9, 0, k.ink, kHintFill, haLeft, vaTop, 4, 2);
  }
  return e;
}

std::map<int, TMarker> BuiltInMarkers()
{
  std::map<int, TMarker> markers;
  for (const int element : kMarkerElements)
    markers[element] = kKinds[static_cast<std::size_t>((element - seFirstKindElement) / 4)].marker;
  return markers;
}

} // namespace orv
