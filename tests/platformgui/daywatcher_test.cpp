#include "platform/daywatcher.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

class DayWatcherTest : public ::testing::Test {
protected:
  void SetDate(QDate date)
  {
    std::lock_guard lock(m_lock);
    m_date = date;
  }
  [[nodiscard]] TDayWatcher::TClock Clock()
  {
    return [this] {
      std::lock_guard lock(m_lock);
      return m_date;
    };
  }
  void RunEventsFor(std::chrono::milliseconds span)
  {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      QCoreApplication::processEvents();
      QThread::msleep(2);
    }
  }

  std::mutex m_lock;
  QDate m_date{2024, 12, 31};
};

TEST_F(DayWatcherTest, NewDayArrivesOnceOnTheReceiversThread)
{
  QObject receiver;
  std::vector<QDate> days;
  std::vector<bool> onReceiverThread;
  TDayWatcher watcher(
      &receiver,
      [&](QDate date) {
        days.push_back(date);
        onReceiverThread.push_back(QThread::currentThread() == receiver.thread());
      },
      Clock(), 5ms);
  RunEventsFor(40ms);
  EXPECT_TRUE(days.empty()); // the same day: nothing to tell
  SetDate(QDate(2025, 1, 1));
  RunEventsFor(60ms);
  ASSERT_EQ(days, std::vector<QDate>{QDate(2025, 1, 1)});
  EXPECT_EQ(onReceiverThread, std::vector<bool>{true});
}

TEST_F(DayWatcherTest, NoticeStillQueuedIsDroppedWithItsReceiver)
{
  std::atomic<int> calls{0};
  auto receiver = std::make_unique<QObject>();
  {
    TDayWatcher watcher(
        receiver.get(), [&](QDate) { ++calls; }, Clock(), 2ms);
    SetDate(QDate(2025, 1, 1));
    QThread::msleep(40); // queued, not yet delivered
  }
  receiver.reset();
  RunEventsFor(20ms);
  EXPECT_EQ(calls.load(), 0);
}

} // namespace
} // namespace orv
