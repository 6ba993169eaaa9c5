#pragma once

// TPressRepeat: press-and-hold for the dialogs' repeat buttons (the event editor's,
// the set editor's arrows). A button handed over on its press is clicked again
// every 100 ms after a 300 ms pause while the left mouse button stays down.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAbstractButton;

namespace orv {

class TPressRepeat : public QObject {
  Q_OBJECT

public:
  /// `leftButtonDown` answers whether the left mouse button is still held; empty:
  /// the application's record of the buttons.
  explicit TPressRepeat(std::function<bool()> leftButtonDown = {}, QObject* parent = nullptr);

  /// The button was pressed: after 300 ms it repeats.
  void Press(QAbstractButton* button);
  /// The button was released: the repeat ends and the button is forgotten.
  void Release();
  [[nodiscard]] bool Repeating() const noexcept { return m_repeat.isActive(); }

private:
  void Tick();

  std::function<bool()> m_leftButtonDown;
  QPointer<QAbstractButton> m_button;
  QTimer m_delay;  // tmRepeatDelay: 300 ms once
  QTimer m_repeat; // tmRepeat: every 100 ms
};

} // namespace orv
