#pragma once

// Scheme values as Qt paints them: a TKzlFont's font, a stored colour (system
// colours through the application palette) and the darkened colours of the
// selected look.

#include "engine/kzlfont.h"
#include "settings/settingsgroups.h"

#include <QColor>
#include <QFont>

namespace orv {

/// The font of a scheme element: face, size in points (at least 1) and style.
[[nodiscard]] QFont ToQFont(const TKzlFont& look);

/// The program font of the settings ("Font.*"): face, size in points (at least 1)
/// and style.
[[nodiscard]] QFont ToQFont(const TFontSpec& programFont);
/// A font as the settings keep it; the colour is black.
[[nodiscard]] TFontSpec FontSpecOf(const QFont& font);

/// A stored colour; a system colour is looked up in the application palette by
/// its index (window, window text, button face and the rest).
[[nodiscard]] QColor ToQColor(TColorRef color);
/// The colour reference of `color` (red in the low byte).
[[nodiscard]] TColorRef FromQColor(const QColor& color);

/// The selected look of a colour: red, green and blue each 32 lower, not below 0.
/// Works on the colour as shown, so a system colour darkens like any other.
[[nodiscard]] QColor Darkened(const QColor& color);

/// ToQColor, darkened when `darken`.
[[nodiscard]] QColor CellColor(TColorRef color, bool darken);

} // namespace orv
