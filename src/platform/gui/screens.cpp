#include "platform/gui/screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orv {

std::optional<QRect> WorkArea(const QWidget* widget)
{
  const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return std::nullopt;
  return screen->availableGeometry();
}

QRect ScreenRectAt(QPoint point, const QWidget& fallback)
{
  const QScreen* screen = QGuiApplication::screenAt(point);
  if (!screen)
    screen = fallback.screen();
  return screen ? screen->geometry() : QRect();
}

} // namespace orv
