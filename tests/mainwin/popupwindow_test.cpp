// The popup window of coming events: fading, placing, moving and sizing, its keys
// and the show rules, driven offscreen.

#include "mainwindow_fixture.h"

#include "engine/eventscontainer.h"
#include "list/eventsgrid.h"
#include "mainwin/popupwindow.h"
#include "mainwin/traycontroller.h"
#include "platform/gui/drawgrid.h"
#include "views/appicon.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace orv::test {
namespace {

constexpr char kDailyEvents[] = "[Other]\r\n03.03=Three\r\n04.03=Four\r\n05.03=Five\r\n06.03=Six\r\n"
                                "07.03=Seven\r\n08.03=Eight\r\n09.03=Nine\r\n10.03=Ten\r\n";

class PopupWindowTest : public MainWindowTest {
protected:
  TfmPopupWindow& OpenPopup()
  {
    PutSelectedCommonSet("Daily", kDailyEvents);
    OpenShown();
    TfmPopupWindow& popup = m_window->Tray().Popup();
    EXPECT_FALSE(popup.ListEmpty());
    return popup;
  }

  /// A popup of its own whose window system is said to draw translucent windows.
  std::unique_ptr<TfmPopupWindow> TranslucentPopup()
  {
    auto popup =
        std::make_unique<TfmPopupWindow>(m_window->Settings(), m_window->Language(), m_window->Events(),
                                         TPopupEnvironment{.opacityWorks = [] { return true; }});
    popup->FillPopupList(false, false, true);
    return popup;
  }

  template <class F> static bool WaitFor(F done, int ms = 3000)
  {
    for (int waited = 0; !done() && waited < ms; waited += 10)
      QTest::qWait(10);
    return done();
  }

  QWidget* Viewport() const { return m_window->Tray().Popup().Grid().viewport(); }
};

TEST_F(PopupWindowTest, FadesInAndOutInSixteenStepsOfASixteenth)
{
  OpenPopup();
  TPopupWindowParameters& settings = m_window->Settings().PopupWindow();
  settings.slowDisplay = true;
  settings.transparentEnabled = true;
  settings.transparentValue = 192;
  auto popup = TranslucentPopup();
  QSignalSpy steps(popup.get(), &TfmPopupWindow::fadeStepped);

  // The start-up display fades as a hover does, and its countdown (90 s) stays out of the way.
  popup->ShowPopup(TPopupReason::StartupAuto, false);
  EXPECT_TRUE(popup->isVisible());
  ASSERT_TRUE(WaitFor([&] { return !popup->Fading(); }));
  ASSERT_EQ(steps.count(), 16);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(steps[i][0].toInt(), 12 * (i + 1)) << "step " << i;
  EXPECT_NEAR(popup->windowOpacity(), 192 / 255.0, 0.01);

  steps.clear();
  popup->HidePopup(TPopupReason::StartupAuto);
  EXPECT_TRUE(popup->isVisible()) << "fading out";
  ASSERT_TRUE(WaitFor([&] { return !popup->isVisible(); }));
  ASSERT_EQ(steps.count(), 16);
  EXPECT_EQ(steps[0][0].toInt(), 180);
  EXPECT_EQ(steps[15][0].toInt(), 0);
  EXPECT_NEAR(popup->windowOpacity(), 192 / 255.0, 0.01) << "the next show starts from the setting";
}

TEST_F(PopupWindowTest, ACloseHidesAtOnceEvenWithTheFadeOn)
{
  // A quitting application closes every window and goes on only when none is
  // left visible: a fade-out there would refuse the quit.
  OpenPopup();
  m_window->Settings().PopupWindow().slowDisplay = true;
  auto popup = TranslucentPopup();
  popup->ShowPopup(TPopupReason::StartupAuto, false);
  ASSERT_TRUE(WaitFor([&] { return !popup->Fading(); }));
  EXPECT_TRUE(popup->close()) << "a quit may go on";
  EXPECT_FALSE(popup->isVisible());
  EXPECT_FALSE(popup->testAttribute(Qt::WA_QuitOnClose)) << "closing it never ends the program";
  EXPECT_FALSE(popup->Fading());
}

TEST_F(PopupWindowTest, NoFadeForAPreviewOrWhereOpacityDoesNotWork)
{
  TfmPopupWindow& offscreen = OpenPopup(); // offscreen draws no translucency
  m_window->Settings().PopupWindow().slowDisplay = true;
  QSignalSpy steps(&offscreen, &TfmPopupWindow::fadeStepped);
  offscreen.ShowPopup(TPopupReason::Hover, false);
  EXPECT_TRUE(offscreen.isVisible());
  EXPECT_FALSE(offscreen.Fading());
  offscreen.HidePopup(TPopupReason::Hover);
  EXPECT_FALSE(offscreen.isVisible()) << "gone at once";

  auto popup = TranslucentPopup();
  QSignalSpy previewSteps(popup.get(), &TfmPopupWindow::fadeStepped);
  popup->ShowPopup(TPopupReason::Preview, false);
  EXPECT_FALSE(popup->Fading());
  EXPECT_EQ(steps.count() + previewSteps.count(), 0);
}

TEST_F(PopupWindowTest, CtrlDragAlongTheOneDockedEdge)
{
  TfmPopupWindow& popup = OpenPopup();
  TPopupWindowParameters& settings = m_window->Settings().PopupWindow();
  struct TCase {
    const char* name;
    std::bitset<4> docked;
    QPoint expectedShift;
  };
  const TCase cases[] = {
      {"right only: vertically", std::bitset<4>{0b0010}, QPoint(0, 30)},
      {"bottom only: horizontally", std::bitset<4>{0b1000}, QPoint(-40, 0)},
      {"right and bottom: not at all", std::bitset<4>{0b1010}, QPoint(0, 0)},
  };
  for (const TCase& c : cases) {
    settings.position = static_cast<int>(TPopupPosition::Docked);
    settings.stickPosition = c.docked;
    m_window->Settings().State().popupWindow = TBounds{300, 200, 600, 350};
    m_window->Settings().State().popupLastShownHeight = 150;
    popup.ShowPopup(TPopupReason::StartupManual, false);
    const QRect before = popup.geometry();
    SendMouse(Viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(20, 10),
              Qt::ControlModifier);
    SendMouse(Viewport(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(-20, 40),
              Qt::ControlModifier);
    SendMouse(Viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(-20, 40));
    EXPECT_EQ(popup.geometry().topLeft(), before.topLeft() + c.expectedShift) << c.name;
    EXPECT_EQ(popup.size(), before.size()) << c.name;
    popup.HidePopup(TPopupReason::Hover);
  }
}

TEST_F(PopupWindowTest, APopupOf120PixelsStopsAt100)
{
  TfmPopupWindow& popup = OpenPopup();
  m_window->Settings().PopupWindow().position = static_cast<int>(TPopupPosition::UserDefined);
  popup.ShowPopup(TPopupReason::StartupManual, false);
  popup.resize(120, popup.height());
  ASSERT_EQ(popup.width(), 120);
  popup.resize(80, popup.height());
  EXPECT_EQ(popup.width(), 100);
  // And no taller than its rows need (8 rows of the list, plus a pixel).
  popup.resize(popup.width(), 2000);
  const int rows = popup.Grid().RowCount() * m_window->Settings().PopupWindow().list.rowHeight;
  EXPECT_LE(popup.height(), rows + 1 + 2 * popup.Grid().frameWidth() + 1);
}

TEST_F(PopupWindowTest, HoverRulesFollowTheShowMode)
{
  TfmPopupWindow& popup = OpenPopup();
  TPopupWindowParameters& settings = m_window->Settings().PopupWindow();
  struct TCase {
    int mode;
    bool expected; // with the main window shown and active
  };
  const TCase cases[] = {{0, true}, {1, false}, {3, false}};
  for (const TCase& c : cases) {
    settings.displayMode = c.mode;
    EXPECT_EQ(popup.MayShowOnHover(), c.expected) << "mode " << c.mode;
  }
  settings.displayMode = 0;
  popup.ShowPopup(TPopupReason::Preview, false);
  EXPECT_FALSE(popup.MayShowOnHover()) << "already visible";
}

TEST_F(PopupWindowTest, KeysAndClicksHideScrollAndRestore)
{
  TfmPopupWindow& popup = OpenPopup();
  m_window->Settings().PopupWindow().list.limitDatesCount = false;
  popup.ShowPopup(TPopupReason::StartupManual, false);
  KeyClick(&popup.Grid(), Qt::Key_Escape);
  EXPECT_FALSE(popup.isVisible()) << "Esc";

  popup.ShowPopup(TPopupReason::StartupManual, false);
  MouseClick(Viewport(), Qt::RightButton, QPoint(20, 5));
  EXPECT_FALSE(popup.isVisible()) << "a right click";

  // A double click brings the main window back with the row's date selected there.
  popup.ShowPopup(TPopupReason::StartupManual, false);
  m_window->hide();
  const int row = popup.Grid().TopRow();
  const QString text = popup.List()->RowText(row);
  SendMouse(Viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, QPoint(60, 5));
  EXPECT_TRUE(m_window->isVisible());
  ASSERT_NE(m_window->DatesList(), nullptr);
  EXPECT_EQ(m_window->DatesList()->RowText(m_window->DatesList()->SelectionFirst()), text);
}

TEST_F(PopupWindowTest, TheTrayIconTakesTheNewDayAtMidnight)
{
  OpenPopup(); // 5 March 2024
  QSystemTrayIcon* icon = m_window->Tray().TrayIcon();
  ASSERT_NE(icon, nullptr) << "HideToTray is on by default";
  const QImage fifth = icon->icon().pixmap(QSize(22, 22)).toImage();
  SetDate(QDate(2024, 3, 6));
  ASSERT_TRUE(WaitFor([&] { return m_window->Settings().Today() == EncodeDate(2024, 3, 6); }));
  EXPECT_NE(icon->icon().pixmap(QSize(22, 22)).toImage(), fifth);
  EXPECT_EQ(icon->icon().pixmap(QSize(22, 22)).toImage(), TrayDayIcon(6).pixmap(QSize(22, 22)).toImage());
}

} // namespace
} // namespace orv::test
