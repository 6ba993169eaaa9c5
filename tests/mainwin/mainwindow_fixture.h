#pragma once

// The real main window in a temporary program folder: no settings file unless a
// test writes one, a clock the test sets, messages recorded instead of shown, and a
// day-change check every few milliseconds.

#include "mainwin/unMain.h"

#include "../views/widgetinput.h"
#include "dialogtest.h"
#include "settings/settings_fixture.h"

#include <QDate>
#include <QToolButton>

#include <chrono>
#include <memory>
#include <mutex>

namespace orv::test {

class MainWindowTest : public SettingsTest {
protected:
  void TearDown() override
  {
    m_window.reset();
    SettingsTest::TearDown();
  }

  [[nodiscard]] TSettingsEnvironment WindowSettingsEnv()
  {
    TSettingsEnvironment env = Env();
    env.today.reset();    // the window's clock decides
    env.messages = nullptr; // the window words them and they arrive in m_shownMessages
    env.workArea = QRect(0, 0, 1600, 900);
    return env;
  }

  TfmMain& Open(QDate today = QDate(2024, 3, 5))
  {
    SetDate(today);
    TMainEnvironment env;
    env.exePath = ExePath();
    env.settings = WindowSettingsEnv();
    env.clock = [this] {
      std::lock_guard lock(m_clockLock);
      return m_date;
    };
    env.dayCheckInterval = std::chrono::milliseconds(10);
    env.showMessage = [this](const QString& text) { m_shownMessages.push_back(text); };
    m_window = std::make_unique<TfmMain>(std::move(env));
    return *m_window;
  }

  TfmMain& OpenShown(QDate today = QDate(2024, 3, 5))
  {
    TfmMain& window = Open(today);
    window.setGeometry(100, 80, 1200, 800);
    EXPECT_TRUE(ShowAndWait(&window));
    return window;
  }

  void SetDate(QDate date)
  {
    std::lock_guard lock(m_clockLock);
    m_date = date;
  }

  [[nodiscard]] QToolButton* Button(const char* name) const { return Control<QToolButton>(*m_window, name); }

  /// The shown year and month.
  [[nodiscard]] std::pair<int, int> Shown() const
  {
    return {m_window->Settings().Year(), m_window->Settings().Month()};
  }

  std::unique_ptr<TfmMain> m_window;
  std::vector<QString> m_shownMessages;
  std::mutex m_clockLock;
  QDate m_date;
};

} // namespace orv::test
