#pragma once

// Synthetic input for widget tests: events delivered straight to a widget, the
// way QTest's widget overloads deliver them.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace orv::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  const QPointF local(pos);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

inline void MousePress(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
  SendMouse(widget, QEvent::MouseButtonPress, button, button, pos);
}

inline void MouseRelease(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
  SendMouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, pos);
}

inline void MouseClick(QWidget* widget, Qt::MouseButton button, QPoint pos)
{
  MousePress(widget, button, pos);
  MouseRelease(widget, button, pos);
}

/// A pointer move with `buttons` held.
inline void MouseMove(QWidget* widget, QPoint pos, Qt::MouseButtons buttons)
{
  SendMouse(widget, QEvent::MouseMove, Qt::NoButton, buttons, pos);
}

inline void KeyClick(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(widget, &release);
}

/// Shows a top-level widget and waits until its window is exposed; false after 5 s.
inline bool ShowAndWait(QWidget* widget)
{
  widget->show();
  for (int i = 0; i < 500; ++i) {
    QApplication::processEvents();
    if (widget->windowHandle() && widget->windowHandle()->isExposed())
      return true;
    QThread::msleep(10);
  }
  return false;
}

} // namespace orv::test
