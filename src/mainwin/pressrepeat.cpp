/*
 * Turns a held press into repeated clicks. Press arms a 300 ms single-shot delay, and its timeout
 * starts a 100 ms repeat timer that clicks the button on each tick. The repeat stops once the left
 * button is up or the button is destroyed, which QPointer turns into null. Release stops both
 * timers.
 */
#include "mainwin/pressrepeat.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>

namespace orv {

TPressRepeat::TPressRepeat(std::function<bool()> leftButtonDown, QObject* parent)
    : QObject(parent)
    , m_leftButtonDown(std::move(leftButtonDown))
{
  m_delay.setObjectName(QStringLiteral("tmRepeatDelay"));
  m_delay.setParent(this);
  m_delay.setSingleShot(true);
  m_delay.setInterval(300);
  m_repeat.setObjectName(QStringLiteral("tmRepeat"));
  m_repeat.setParent(this);
  m_repeat.setInterval(100);
  connect(&m_delay, &QTimer::timeout, this, [this] { m_repeat.start(); });
  connect(&m_repeat, &QTimer::timeout, this, [this] { Tick(); });
}

void TPressRepeat::Press(QAbstractButton* button)
{
  // A new press cancels any repeat of an earlier button and restarts the delay; a null button only
  // cancels.
  m_repeat.stop();
  m_button = button;
  if (button)
    m_delay.start();
}

void TPressRepeat::Release()
{
  m_delay.stop();
  m_repeat.stop();
  m_button = nullptr;
  // Clicks queued by the repeat run before anything else happens.
  QCoreApplication::processEvents();
}

void TPressRepeat::Tick()
{
  const bool down =
      m_leftButtonDown ? m_leftButtonDown() : (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  if (!m_button || !down) {
    m_repeat.stop();
    return;
  }
  m_button->click();
}

} // namespace orv
