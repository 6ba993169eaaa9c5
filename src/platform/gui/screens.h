#pragma once

// The screens as the windows need them: the work area to place a window in, the
// screen under the pointer for a hint. The windows ask here instead of reaching
// for QScreen themselves.

#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

namespace orv {

/// The work area (the screen without panels and docks) of the screen `widget` is
/// on, or of the primary screen; nullopt when there is no screen at all.
[[nodiscard]] std::optional<QRect> WorkArea(const QWidget* widget = nullptr);

/// The whole rectangle of the screen under `point` (global coordinates), else of
/// the screen `fallback` is on.
[[nodiscard]] QRect ScreenRectAt(QPoint point, const QWidget& fallback);

} // namespace orv
