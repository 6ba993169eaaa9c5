#include "platform/gui/trayiconposition.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>

namespace orv {

CTrayIconPosition::~CTrayIconPosition() = default;

CTrayIconPosition::TResult CTrayIconPosition::IconPosition(QPoint& point) const
{
  if (!m_icon)
    return NoIcon;
  // An icon the host hides has no place either.
  const QRect rect = m_icon->isVisible() ? m_icon->geometry() : QRect();
  if (rect.isValid() && !rect.isEmpty()) {
    m_last = rect;
    point = rect.topLeft();
    return Found;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  point = FallbackTrayCorner(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
  return NotFound;
}

} // namespace orv
