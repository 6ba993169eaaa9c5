#pragma once

// Driving a dialog that another window opens modally: a timer waits until a dialog
// of the type is the active modal window, runs the test's action on it and, when
// a failed check left it open, closes it, so the test fails instead of waiting in
// the dialog for ever.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv::test {

template <typename Dialog> class TWhenModal {
public:
  explicit TWhenModal(std::function<void(Dialog&)> action)
      : m_timer(std::make_unique<QTimer>())
  {
    QObject::connect(m_timer.get(), &QTimer::timeout, [this, action] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible())
        return;
      // The window system activates the dialog a moment after it shows.
      if (QApplication::activeWindow() != dialog && ++m_waits < 300)
        return;
      m_timer->stop();
      m_seen = true;
      action(*dialog);
      if (dialog->isVisible())
        dialog->reject();
    });
    m_timer->start(10);
  }
  /// The dialog appeared and the action ran.
  [[nodiscard]] bool Seen() const noexcept { return m_seen; }

private:
  std::unique_ptr<QTimer> m_timer;
  bool m_seen = false;
  int m_waits = 0;
};

} // namespace orv::test
