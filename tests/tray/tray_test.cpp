// The tray icon, hiding to it and the popup beside it, on a real X server with a
// real tray host.

#include "tray/traytest.h"

#include "engine/eventscontainer.h"
#include "mainwin/popupwindow.h"
#include "platform/gui/drawgrid.h"
#include "settings/settings.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace orv::test {
namespace {

// A set with an event every day around 5 March 2024, so the popup's list is never empty.
constexpr char kDailyEvents[] = "[Other]\r\n03.03=Three\r\n04.03=Four\r\n05.03=Five\r\n06.03=Six\r\n"
                                "07.03=Seven\r\n08.03=Eight\r\n";

TEST_F(TrayTest, TheIconIsInTheTrayWhileHideToTrayIsOn)
{
  StartTray();
  TfmMain& window = OpenShown();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()); }));
  // trayer sits at the bottom right of the 1280 x 800 screen.
  const QRect icon = window.Tray().TrayIcon()->geometry();
  EXPECT_GT(icon.left(), 1280 - 96 - 1);
  EXPECT_GT(icon.top(), 800 - 28 - 1);
  QPoint corner;
  EXPECT_EQ(window.Tray().IconPosition().IconPosition(corner), CTrayIconPosition::Found);
  EXPECT_EQ(corner, icon.topLeft());
}

TEST_F(TrayTest, NoIconWhileHideToTrayIsOff)
{
  StartTray();
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=0\r\n");
  TfmMain& window = OpenShown();
  EXPECT_EQ(window.Tray().TrayIcon(), nullptr);
  QPoint corner;
  EXPECT_EQ(window.Tray().IconPosition().IconPosition(corner), CTrayIconPosition::NoIcon);
  // Escape minimises as usual then.
  window.Tray().EscapePressed();
  EXPECT_TRUE(WaitFor([&] { return window.isMinimized(); }, 2000));
}

TEST_F(TrayTest, LeftClickTwiceHidesThenRestores)
{
  StartTray();
  TfmMain& window = OpenShown();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()) && IconWidget(); }));
  QTest::mouseClick(IconWidget(), Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return !window.isVisible(); }, 2000)) << "the first click hides";
  EXPECT_TRUE(window.StartsHidden());
  // Apart by more than a double click.
  QTest::qWait(QApplication::doubleClickInterval() + 100);
  QTest::mouseClick(IconWidget(), Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return window.isVisible(); }, 2000)) << "the second click restores";
  EXPECT_FALSE(window.StartsHidden());
}

TEST_F(TrayTest, EscapeAndMinimiseHideToTheTray)
{
  StartTray();
  TfmMain& window = OpenShown();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()); }));
  window.Tray().EscapePressed();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.StartsHidden());
  window.Tray().RestoreMainFromTray();
  ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }, 2000));

  window.showMinimized();
  EXPECT_TRUE(WaitFor([&] { return !window.isVisible(); }, 2000)) << "to the tray, not the task bar";
  EXPECT_TRUE(window.StartsHidden());
  window.Tray().RestoreMainFromTray();
  ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }, 2000));
  EXPECT_FALSE(window.isMinimized());
}

TEST_F(TrayTest, HoverShowsThePopupOnlyAsTheShowModeSays)
{
  StartTray();
  PutSelectedCommonSet("Daily", kDailyEvents);
  TfmMain& window = OpenShown();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()); }));
  TfmPopupWindow& popup = window.Tray().Popup();
  ASSERT_FALSE(popup.ListEmpty());
  const QPoint iconCentre = window.Tray().TrayIcon()->geometry().center();

  // "When hidden to tray" with the window on the screen: nothing.
  window.Settings().PopupWindow().displayMode = 1;
  QCursor::setPos(iconCentre);
  EXPECT_FALSE(WaitFor([&] { return popup.isVisible(); }, 1200));

  // "Always": the same rest shows it, beside the icon.
  QCursor::setPos(10, 10);
  QTest::qWait(200);
  window.Settings().PopupWindow().displayMode = 0;
  QCursor::setPos(iconCentre);
  ASSERT_TRUE(WaitFor([&] { return popup.isVisible(); }, 5000));
  EXPECT_TRUE(popup.ShownByHover());
  EXPECT_LE(popup.geometry().bottom(), 799);
  EXPECT_GE(popup.geometry().right(), iconCentre.x() - popup.width());

  // Away from the icon and the popup, the countdown hides it.
  QCursor::setPos(10, 10);
  EXPECT_TRUE(WaitFor([&] { return !popup.isVisible(); }, 4000));
}

TEST_F(TrayTest, TheStartupPopupDoesNotAppearWithAnEmptyList)
{
  StartTray();
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=1\r\nAutoStart=1\r\nHideToTrayWhenAutoStart=1\r\n"
         "[PopupWindow]\r\nDisplayOnSystemStartup=1\r\nOnSystemStartupHideType=0\r\n"
         // Not even today's own entry in the lists.
         "[Limitations]\r\nList=01111111\r\n");
  TfmMain& window = Open(QDate(2024, 3, 5), true);
  window.ShowAtStart();
  ASSERT_TRUE(window.Tray().Popup().ListEmpty());
  EXPECT_FALSE(WaitFor([&] { return window.Tray().Popup().isVisible(); }, 1800));
}

TEST_F(TrayTest, TheStartupPopupAppearsASecondAfterAStartWithTheSession)
{
  StartTray();
  PutSelectedCommonSet("Daily", kDailyEvents);
  TfmMain& window = Open(QDate(2024, 3, 5), true);
  window.ShowAtStart();
  EXPECT_FALSE(window.Tray().Popup().isVisible());
  EXPECT_TRUE(WaitFor([&] { return window.Tray().Popup().isVisible(); }, 3000));
}

TEST_F(TrayTest, AStartWithTheSessionShowsTheTrayIconAndNoWindow)
{
  StartTray();
  PutIni("[State]\r\nFirstRun=0\r\nMainWindow.Left=200\r\nMainWindow.Top=150\r\nMainWindow.Right=1000\r\n"
         "MainWindow.Bottom=650\r\n[Program]\r\nHideToTray=1\r\nAutoStart=1\r\nHideToTrayWhenAutoStart=1\r\n"
         "WindowPositionOnStart=0\r\n[PopupWindow]\r\nDisplayOnSystemStartup=0\r\n");
  m_trayWait = std::chrono::milliseconds(500);
  TfmMain& window = Open(QDate(2024, 3, 5), true);
  window.ShowAtStart();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()); }));
  // Longer than the wait for a tray: the window stays hidden.
  QTest::qWait(800);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.StartsHidden());

  // The first restore opens it at its kept place.
  ASSERT_TRUE(IconWidget());
  QTest::mouseClick(IconWidget(), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return window.isVisible(); }, 2000));
  EXPECT_EQ(window.geometry(), QRect(200, 150, 800, 500));
}

TEST_F(TrayTest, WithoutATrayHostAStartWithTheSessionShowsTheWindow)
{
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=1\r\nAutoStart=1\r\nHideToTrayWhenAutoStart=1\r\n"
         "[PopupWindow]\r\nDisplayOnSystemStartup=0\r\n");
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
  m_trayWait = std::chrono::milliseconds(500);
  TfmMain& window = Open(QDate(2024, 3, 5), true);
  window.ShowAtStart();
  EXPECT_FALSE(window.isVisible()) << "the tray may still come";
  EXPECT_TRUE(WaitFor([&] { return window.isVisible(); }, 3000));
  EXPECT_FALSE(window.StartsHidden());
}

TEST_F(TrayTest, AQuitIsNotRefusedByCloseToTrayOrAVisiblePopup)
{
  StartTray();
  PutSelectedCommonSet("Daily", kDailyEvents);
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=1\r\nCloseToTray=1\r\n[CommonDatesSelected]\r\n"
         "Daily.cdt=1\r\n");
  TfmMain& window = OpenShown();
  window.Tray().Popup().ShowPopup(TPopupReason::StartupManual, false);
  ASSERT_TRUE(window.Tray().Popup().isVisible());
  // Held, as by a running computation: it could not be hidden to the tray either.
  window.setEnabled(false);
  bool quitEnded = false;
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QTimer::singleShot(3000, [&] { QCoreApplication::exit(1); });
  quitEnded = QCoreApplication::exec() == 0;
  EXPECT_TRUE(quitEnded) << "the quit went through";
  EXPECT_FALSE(window.Tray().Popup().isVisible());
}

TEST_F(TrayTest, CloseToTrayHidesAndExitEnds)
{
  StartTray();
  PutIni("[State]\r\nFirstRun=0\r\n[Program]\r\nHideToTray=1\r\nCloseToTray=1\r\n");
  TfmMain& window = OpenShown();
  ASSERT_TRUE(WaitFor([&] { return IconPlaced(window.Tray()); }));
  RequestCloseByWindowManager(window);
  ASSERT_TRUE(WaitFor([&] { return !window.isVisible(); }, 2000));
  EXPECT_TRUE(window.StartsHidden()) << "hidden to the tray, not closed";
  EXPECT_NE(window.Tray().TrayIcon(), nullptr);

  auto* exit = window.Tray().TrayMenu().findChild<QAction*>(QStringLiteral("miExit"));
  ASSERT_NE(exit, nullptr);
  exit->trigger();
  EXPECT_EQ(window.Tray().TrayIcon(), nullptr) << "the icon goes with the program";
}

} // namespace
} // namespace orv::test
