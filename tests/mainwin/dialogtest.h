#pragma once

// Helpers for driving the dialogs: a shown main window to own them and a lookup of
// controls by name that fails the test when the control is missing.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv::test {

/// A shown top-level window standing in for the main window.
struct TOwnerWindow {
  TOwnerWindow(int left = 100, int top = 50, int width = 1000, int height = 700)
  {
    window.setObjectName(QStringLiteral("fmMain"));
    window.setGeometry(left, top, width, height);
    window.show();
  }
  QWidget window;
};

template <typename T> T* Control(const QObject& parent, const char* name)
{
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control " << name;
  return control;
}

/// Runs `action` once `dialog` is shown (from inside its modal loop); a timer polls
/// because the dialog may run pending events before it shows itself.
template <typename Action> void WhenShown(QWidget& dialog, Action action)
{
  auto* timer = new QTimer(&dialog);
  QObject::connect(timer, &QTimer::timeout, &dialog, [timer, &dialog, action] {
    if (!dialog.isVisible())
      return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start(10);
}

/// Lets deferred deletions run (the message dialog deletes its buttons that way).
inline void RunDeferredDeletes()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace orv::test
