#include "views/kzlfontqt.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>

namespace orv {
namespace {

// Palette roles standing in for the system colour indices 0..30 (scroll bar,
// desktop, captions, menu, window, frame, texts, borders, highlight, button
// face and shadows, grey text, 3-D light and dark, info colours, hot light,
// caption gradients, menu highlight and menu bar).
constexpr std::array<QPalette::ColorRole, 31> kSystemColorRoles{{
    QPalette::Button,
    QPalette::Dark,
    QPalette::Highlight,
    QPalette::Mid,
    QPalette::Window,
    QPalette::Base,
    QPalette::Shadow,
    QPalette::WindowText,
    QPalette::Text,
    QPalette::HighlightedText,
    QPalette::Window,
    QPalette::Window,
    QPalette::Mid,
    QPalette::Highlight,
    QPalette::HighlightedText,
    QPalette::Button,
    QPalette::Dark,
    QPalette::PlaceholderText,
    QPalette::ButtonText,
    QPalette::WindowText,
    QPalette::Light,
    QPalette::Shadow,
    QPalette::Midlight,
    QPalette::ToolTipText,
    QPalette::ToolTipBase,
    QPalette::Window,
    QPalette::Link,
    QPalette::Highlight,
    QPalette::Mid,
    QPalette::Highlight,
    QPalette::Window,
}};

int DarkenedByte(int value) noexcept
{
  return value >= 32 ? value - 32 : 0;
}

} // namespace

QFont ToQFont(const TKzlFont& look)
{
  QFont font(look.name);
  font.setPointSize(std::max(1, look.size));
  font.setBold((look.style & fsBold) != 0);
  font.setItalic((look.style & fsItalic) != 0);
  font.setUnderline((look.style & fsUnderline) != 0);
  font.setStrikeOut((look.style & fsStrikeOut) != 0);
  return font;
}

QFont ToQFont(const TFontSpec& programFont)
{
  // The same face, size and style rules as a scheme element's font.
  TKzlFont look;
  look.name = programFont.name;
  look.size = programFont.size;
  look.style = programFont.style;
  return ToQFont(look);
}

TFontSpec FontSpecOf(const QFont& font)
{
  TFontStyles style = 0;
  style |= font.bold() ? fsBold : 0;
  style |= font.italic() ? fsItalic : 0;
  style |= font.underline() ? fsUnderline : 0;
  style |= font.strikeOut() ? fsStrikeOut : 0;
  // A font given in pixels has no point size; 9 points is the common desktop size.
  const int points = font.pointSize() > 0 ? font.pointSize() : 9;
  return TFontSpec{.name = font.family(), .size = points, .style = style, .charset = 1, .color = kBlack};
}

QColor ToQColor(TColorRef color)
{
  if (IsSystemColor(color)) {
    const std::size_t index = color & 0xFF;
    const QPalette::ColorRole role =
        index < kSystemColorRoles.size() ? kSystemColorRoles[index] : QPalette::Text;
    return QGuiApplication::palette().color(QPalette::Active, role);
  }
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

QColor Darkened(const QColor& color)
{
  return QColor(DarkenedByte(color.red()), DarkenedByte(color.green()), DarkenedByte(color.blue()),
                color.alpha());
}

QColor CellColor(TColorRef color, bool darken)
{
  const QColor shown = ToQColor(color);
  return darken ? Darkened(shown) : shown;
}

TColorRef FromQColor(const QColor& color)
{
  return static_cast<TColorRef>(color.red()) | static_cast<TColorRef>(color.green()) << 8 |
         static_cast<TColorRef>(color.blue()) << 16;
}

} // namespace orv
