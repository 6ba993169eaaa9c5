// The tray tests' own main: an X server comes up before the application object,
// which then talks to it through the xcb platform. Where Xvfb cannot run, the
// application falls back to the offscreen platform and every test skips.

#include "platform/gui/guardedapplication.h"
#include "tray/traytest.h"
#include "tray/xdisplay.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {
bool g_haveDisplay = false;
}

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS(); // test discovery needs no display
  orv::test::TChildProcess server;
  QString display;
  orv::test::g_haveDisplay = orv::test::StartXvfb(server, display);
  if (orv::test::g_haveDisplay) {
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // A session bus would offer a StatusNotifierItem host instead of the tray host
  // these tests start.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  int code = 0;
  {
    char name[] = "orvanta-tray-tests";
    int appArgc = 1;
    char* appArgv[] = {name, nullptr};
    orv::TGuardedApplication app(appArgc, appArgv);
    code = RUN_ALL_TESTS();
  }
  server.Stop();
  return code;
}
