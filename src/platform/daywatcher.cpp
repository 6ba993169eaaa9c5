#include "platform/daywatcher.h"

#include <QMetaObject>
#include <QObject>

namespace orv {

TDayWatcher::TDayWatcher(QObject* receiver, TNewDay onNewDay, TClock clock,
                         std::chrono::milliseconds interval)
    : m_receiver(receiver)
    , m_onNewDay(std::move(onNewDay))
    , m_clock(clock ? std::move(clock) : TClock([] { return QDate::currentDate(); }))
    , m_interval(interval)
    , m_thread([this](const std::stop_token& stop) { Run(stop); })
{
}

TDayWatcher::~TDayWatcher()
{
  m_thread.request_stop();
  m_wake.notify_all();
  if (m_thread.joinable())
    m_thread.join();
}

void TDayWatcher::Run(const std::stop_token& stop)
{
  // Only this thread reads and writes the remembered date.
  QDate remembered = m_clock();
  std::unique_lock lock(m_lock);
  while (!stop.stop_requested()) {
    m_wake.wait_for(lock, stop, m_interval, [] { return false; });
    if (stop.stop_requested())
      break;
    const QDate now = m_clock();
    if (now == remembered)
      continue;
    remembered = now;
    // The receiver as context makes Qt drop the call when the receiver is deleted
    // before the queued call runs.
    QMetaObject::invokeMethod(
        m_receiver, [onNewDay = m_onNewDay, now] { onNewDay(now); }, Qt::QueuedConnection);
  }
}

} // namespace orv
