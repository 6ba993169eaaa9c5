#pragma once

// The main window under Xvfb with a tray host: trayer is started for each test
// (and stopped after it), except where a test needs the tray to be missing.

#include "mainwin/mainwindow.h"
#include "mainwin/mainwindow_fixture.h"
#include "mainwin/traycontroller.h"
#include "tray/xdisplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSystemTrayIcon>

namespace orv::test {

extern bool g_haveDisplay;

/// Runs the event loop until `done` holds or `ms` pass; returns `done()`.
template <class F> bool WaitFor(F done, int ms = 5000)
{
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

class TrayTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    if (!g_haveDisplay)
      GTEST_SKIP() << "Xvfb cannot run here";
  }

  void TearDown() override
  {
    MainWindowTest::TearDown();
    StopTray();
  }

  /// Starts the tray host and waits until the toolkit sees it; skips when trayer
  /// cannot run.
  void StartTray()
  {
    if (!StartTrayer(m_trayer))
      GTEST_SKIP() << "trayer cannot run here";
    if (!WaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 8000))
      GTEST_SKIP() << "trayer did not take the tray";
  }

  void StopTray()
  {
    m_trayer.Stop();
    WaitFor([] { return !QSystemTrayIcon::isSystemTrayAvailable(); }, 3000);
  }

  /// The tray host has embedded the icon and tells its place.
  static bool IconPlaced(const TTrayController& tray)
  {
    return tray.TrayIcon() && tray.TrayIcon()->isVisible() && !tray.TrayIcon()->geometry().isEmpty();
  }

  /// The icon's own widget in the tray (Qt's XEmbed tray icon).
  static QWidget* IconWidget()
  {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
        return widget;
    return nullptr;
  }

  TChildProcess m_trayer;
};

} // namespace orv::test
