#pragma once

// TDayWatcher: notices when the local date changes (midnight, or the user set the
// clock) and tells its receiver on the receiver's own thread.

#include <QDate>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class QObject;

namespace orv {

class TDayWatcher {
public:
  using TClock = std::function<QDate()>;
  using TNewDay = std::function<void(QDate date)>;

  /// Starts watching at once. `onNewDay` runs on `receiver`'s thread through its
  /// event queue; a call still queued when the receiver is deleted is dropped. The
  /// receiver must outlive the watcher (its owner destroys the watcher first).
  TDayWatcher(QObject* receiver, TNewDay onNewDay, TClock clock = {},
              std::chrono::milliseconds interval = std::chrono::seconds(1));
  /// Stops and joins the thread, so that no notice is sent after this returns.
  ~TDayWatcher();

  TDayWatcher(const TDayWatcher&) = delete;
  TDayWatcher& operator=(const TDayWatcher&) = delete;

private:
  void Run(const std::stop_token& stop);

  QObject* m_receiver;
  TNewDay m_onNewDay;
  TClock m_clock;
  std::chrono::milliseconds m_interval;
  std::mutex m_lock;
  std::condition_variable_any m_wake;
  std::jthread m_thread; // last: starts after the members above are ready
};

} // namespace orv
