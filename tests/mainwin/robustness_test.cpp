// The main window when something goes wrong or the start is unusual: a handler that
// throws, a start by the session's autostart entry.

#include "mainwindow_fixture.h"

#include "engine/eventscontainer.h"
#include "mainwin/progresswindow.h"
#include "platform/gui/drawgrid.h"
#include "platform/gui/guardedapplication.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv::test {
namespace {

/// Throws from its event filter on a user event, as a handler with a fault would.
class TThrowingFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::User)
      throw std::runtime_error("the day cell could not be drawn");
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(MainWindowTest, AHandlerThatThrowsIsReportedTheSettingsAreSavedAndTheProgramGoesOn)
{
  auto* app = dynamic_cast<TGuardedApplication*>(qApp);
  ASSERT_NE(app, nullptr) << "GUI tests run the program's own application class";
  TfmMain& window = OpenShown();
  app->SetFailureHandler([&window](const QString& what) { window.ReportFailure(what); });
  window.TogglePanel(TMainPanel::StatusBar); // a change the user made before the fault
  ASSERT_TRUE(IniBytes().isEmpty()) << "nothing is saved before the exit";

  TThrowingFilter filter;
  window.dgrCalendarGrid().installEventFilter(&filter);
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&window.dgrCalendarGrid(), &event);
  window.dgrCalendarGrid().removeEventFilter(&filter);
  app->SetFailureHandler(nullptr);

  ASSERT_EQ(m_shownMessages.size(), 1u);
  EXPECT_EQ(m_shownMessages[0], "The program could not complete an action:\nthe day cell could not be drawn");
  EXPECT_TRUE(IniBytes().contains("Visible=0")) << "the status bar's change is on disk already";
  // The window still works.
  Button("bbtYearNext")->click();
  EXPECT_EQ(Shown().first, 2025);
}

TEST_F(MainWindowTest, AStartByTheAutostartEntryIsANormalStartWithoutHidingToTheTray)
{
  PutIni("[State]\r\nFirstRun=0\r\nMainWindow.Left=200\r\nMainWindow.Top=150\r\nMainWindow.Right=1300\r\n"
         "MainWindow.Bottom=850\r\n[Program]\r\nAutoStart=0\r\nHideToTray=0\r\nHideToTrayWhenAutoStart="
         "1\r\nWindowPositionOnStart=0\r\n");
  TfmMain& window = Open(QDate(2024, 3, 5), true);
  EXPECT_TRUE(window.Settings().State().startedByAutostart);
  EXPECT_FALSE(window.StartsHidden());
  ASSERT_TRUE(ShowAndWait(&window));
  EXPECT_EQ(window.geometry(), QRect(200, 150, 1100, 700)) << "the saved placement";

  // The progress window appears as at any start.
  window.Events().SetProgressDelay(std::chrono::milliseconds(0));
  bool sawProgress = false;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout,
                   [&] { sawProgress = sawProgress || window.Dialogs().progress->isVisible(); });
  probe.start(0);
  window.RefreshAll();
  probe.stop();
  EXPECT_TRUE(sawProgress);

  // And the window's place is kept at exit.
  window.setGeometry(240, 160, 1000, 650);
  window.close();
  EXPECT_EQ(window.Settings().State().mainWindow.yearly.bounds, (TBounds{240, 160, 1240, 810}));
}

} // namespace
} // namespace orv::test
