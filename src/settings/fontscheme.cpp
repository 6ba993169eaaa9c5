#include "settings/fontscheme.h"

#include <QString>

#include <array>

namespace orv {
namespace {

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

// Text and fill colours of the event kinds 0..7: a dark text on a light fill of the
// same hue, so kinds stay apart on screen and in grey-scale prints.
struct TKindColors {
  TColorRef text;
  TColorRef fill;
  TFontStyles calendarStyle;
};
constexpr std::array<TKindColors, 8> kKindColors{{
    {Rgb(255, 255, 255), Rgb(0, 102, 204), fsBold}, // current date: white on blue
    {Rgb(192, 0, 0), Rgb(255, 224, 224), fsBold},   // public holidays
    {Rgb(128, 0, 128), Rgb(244, 228, 255), fsBold}, // religious holidays
    {Rgb(0, 100, 0), Rgb(226, 244, 226), 0},        // other dates
    {Rgb(0, 64, 160), Rgb(224, 236, 255), fsBold},  // personal events
    {Rgb(96, 64, 0), Rgb(255, 248, 208), 0},        // notes
    {Rgb(0, 112, 112), Rgb(222, 244, 244), 0},      // additional sets
    {Rgb(0, 0, 0), Rgb(255, 255, 255), 0},          // plug-ins
}};

} // namespace

std::vector<TKzlFont> BuiltInSchemeElements()
{
  constexpr TColorRef kGridLine = Rgb(192, 192, 192);
  constexpr TColorRef kHeaderFill = Rgb(240, 240, 240);
  constexpr TColorRef kWeekendText = Rgb(192, 0, 0);

  std::vector<TKzlFont> e(kSchemeElementCount);
  e[seYearPanel] = Look(16, fsBold, Rgb(0, 0, 128), kWhite);
  e[seMonthNames] = Look(9, fsBold, Rgb(0, 0, 128), Rgb(220, 230, 240));
  e[seWeekdayHeaderWorking] = Look(8, 0, kBlack, kHeaderFill);
  e[seWeekdayHeaderWeekend] = Look(8, 0, kWeekendText, kHeaderFill);
  e[seWeekNumbers] = Look(7, fsItalic, Rgb(128, 128, 128), kWhite);
  e[seWorkingDays] = Look(9, 0, kBlack, kWhite);
  e[seDaysOff] = Look(9, 0, kWeekendText, Rgb(255, 240, 240));
  e[seCalendar] = Look(9, 0, kGridLine, kWhite);
  e[seDatesList] = Look(9, 0, kGridLine, kWhite);
  for (int kind = 0; kind < 8; ++kind) {
    const TKindColors& c = kKindColors[static_cast<std::size_t>(kind)];
    // Dates-list columns draw on white with the kind's text colour; the date column
    // is bold so a day's block of rows reads as one.
    const TColorRef listText = kind == 0 ? kKindColors[0].fill : c.text;
    e[static_cast<std::size_t>(KindElement(kind, euListDate))] =
        Look(9, fsBold, listText, kWhite, haLeft, vaCenter, 4);
    e[static_cast<std::size_t>(KindElement(kind, euListText))] =
        Look(9, 0, listText, kWhite, haLeft, vaCenter, 4);
    e[static_cast<std::size_t>(KindElement(kind, euCalendar))] = Look(9, c.calendarStyle, c.text, c.fill);
    e[static_cast<std::size_t>(KindElement(kind, euTooltip))] =
        Look(9, 0, listText, Rgb(255, 255, 225), haLeft, vaTop, 2, 2);
  }
  return e;
}

std::map<int, TMarker> BuiltInMarkers()
{
  return {
      {KindElement(0, euCalendar), TMarker{mkThickFrame, Rgb(0, 51, 153)}}, // current date
      {KindElement(1, euCalendar), TMarker{mkNone, kBlack}},
      {KindElement(2, euCalendar), TMarker{mkNone, kBlack}},
      {KindElement(3, euCalendar), TMarker{mkNone, kBlack}},
      {KindElement(4, euCalendar), TMarker{mkLeftCorner, Rgb(0, 64, 160)}},   // personal events
      {KindElement(5, euCalendar), TMarker{mkRightCorner, Rgb(224, 160, 0)}}, // notes
      {KindElement(6, euCalendar), TMarker{mkFrame, Rgb(0, 112, 112)}},       // additional sets
  };
}

} // namespace orv
