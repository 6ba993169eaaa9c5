#pragma once

// Whether the window system draws windows translucent (QWidget::setWindowOpacity).
// On X11 that takes a compositing manager; without one, and on platforms that
// ignore the opacity, a fade would only delay the window, so none is done.

namespace orv {

/// Asked at each show: a compositor may start or stop while the program runs.
[[nodiscard]] bool WindowOpacityWorks();

} // namespace orv
