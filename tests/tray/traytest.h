#pragma once

// The main window under Xvfb with a tray host: trayer is started for each test
// (and stopped after it), except where a test needs the tray to be missing.

#include "mainwin/mainwindow.h"
#include "mainwin/mainwindow_fixture.h"
#include "mainwin/traycontroller.h"
#include "tray/xdisplay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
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

  /// The tray host has embedded the icon and tells its place: in trayer's strip
  /// at the bottom of the screen (before the embedding the icon's window stands
  /// at the top-left corner).
  static bool IconPlaced(const TTrayController& tray)
  {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return tray.TrayIcon() && tray.TrayIcon()->isVisible() && !tray.TrayIcon()->geometry().isEmpty() &&
           tray.TrayIcon()->geometry().top() >= screen.bottom() - 40;
  }

  /// The icon's own widget in the tray (Qt's XEmbed tray icon).
  static QWidget* IconWidget()
  {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qstrcmp(widget->metaObject()->className(), "QSystemTrayIconSys") == 0)
        return widget;
    return nullptr;
  }

  /// The window manager's close command: WM_DELETE_WINDOW, as a title bar's close
  /// button sends it.
  static void RequestCloseByWindowManager(QWidget& window) { SendDeleteWindow(window.winId()); }

  TChildProcess m_trayer;
};

} // namespace orv::test
