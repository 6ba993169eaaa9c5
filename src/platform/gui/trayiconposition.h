#pragma once

// CTrayIconPosition: where the program's tray icon is on the screen. The tray host
// knows and tells the toolkit's tray object (an XEmbed tray reports the icon's
// window); a host that reports nothing (a StatusNotifierItem host) leaves the
// fallback corner at the bottom right of the screen.

#include <QPoint>
#include <QRect>

class QSystemTrayIcon;

namespace orv {

/// The corner used when the icon's place is unknown: 40 pixels left of and 20 above
/// the bottom-right corner of `screen`.
[[nodiscard]] constexpr QPoint FallbackTrayCorner(const QRect& screen) noexcept
{
  return {screen.right() + 1 - 40, screen.bottom() + 1 - 20};
}

class CTrayIconPosition {
public:
  /// What IconPosition found.
  enum TResult : int { NoIcon = -1, NotFound = 0, Found = 1 };

  CTrayIconPosition() = default;
  virtual ~CTrayIconPosition();
  CTrayIconPosition(const CTrayIconPosition&) = delete;
  CTrayIconPosition& operator=(const CTrayIconPosition&) = delete;

  /// Records the program's tray icon; null forgets it (the icon was removed).
  void SetIcon(const QSystemTrayIcon* icon) noexcept { m_icon = icon; }

  /// NoIcon before an icon is recorded; Found with the icon's top-left screen corner
  /// in `point`; NotFound with the fallback corner in `point` (for placing a popup,
  /// never for the hover test).
  TResult IconPosition(QPoint& point) const;

  /// The rectangle the last successful search gave.
  [[nodiscard]] QRect LastRect() const noexcept { return m_last; }

private:
  const QSystemTrayIcon* m_icon = nullptr;
  mutable QRect m_last;
};

} // namespace orv
