#include "views/model/popupplacement.h"

#include <gtest/gtest.h>

#include <ostream>

// Rectangles in the failure messages as x, y, width x height.
inline void PrintTo(const QRect& r, std::ostream* os)
{
  *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace orv {
namespace {

// A 1920 x 1080 screen with a 40-pixel panel at the bottom holding the tray; the
// tray icon's corner lies on that panel. The popup was kept 450 x 300 at (300, 200).
// Every expected rectangle is worked out by hand in its row.
const QRect kDesktop(0, 0, 1920, 1080);
const QRect kBottomPanelArea(0, 0, 1920, 1040);
const QPoint kTrayCorner(1880, 1048);

TPopupPlaceInput Input(TPopupPosition mode, std::bitset<4> docked = {})
{
  return TPopupPlaceInput{.mode = mode,
                          .docked = docked,
                          .stored = QRect(300, 200, 450, 300),
                          .storedHeight = 300,
                          .maximum = QSize(500, 600),
                          .rowsHeight = 400,
                          .oneRowHeight = 40,
                          .trayCorner = kTrayCorner,
                          .workArea = kBottomPanelArea,
                          .desktop = kDesktop};
}

const std::bitset<4> kRight{0b0010};
const std::bitset<4> kBottom{0b1000};
const std::bitset<4> kRightBottom{0b1010};
const std::bitset<4> kLeftTop{0b0101};

TEST(PopupPlacement, EachPositionModeFromTheKeptRectangle)
{
  struct TCase {
    const char* name;
    TPopupPlaceInput in;
    QRect expected;
  };
  auto withTopPanel = Input(TPopupPosition::NearTray);
  withTopPanel.workArea = QRect(0, 30, 1920, 1050);
  withTopPanel.trayCorner = QPoint(1880, 3);
  auto fewRows = Input(TPopupPosition::NearTray);
  fewRows.rowsHeight = 120;
  auto lowKept = Input(TPopupPosition::UserDefined);
  lowKept.storedHeight = 10;
  auto narrowMaximum = Input(TPopupPosition::UserDefined);
  narrowMaximum.maximum = QSize(300, 250);
  auto noRoomTaken = Input(TPopupPosition::NearTray);
  noRoomTaken.workArea = kDesktop;
  noRoomTaken.trayCorner = QPoint(1880, 1054);
  auto noRoomTakenTop = noRoomTaken;
  noRoomTakenTop.trayCorner = QPoint(1880, 2);
  auto noIcon = Input(TPopupPosition::NearTray);
  noIcon.trayIconKnown = false;
  auto offArea = Input(TPopupPosition::UserDefined);
  offArea.stored = QRect(1800, 900, 450, 300);
  const TCase cases[] = {
      // x = min(1880, 1920 - 450), y = min(1048, 1040 - 300): lifted above the panel.
      {"near the tray, bottom panel", Input(TPopupPosition::NearTray), QRect(1470, 740, 450, 300)},
      {"near the tray, top panel: below it", withTopPanel, QRect(1470, 30, 450, 300)},
      {"no taller than its rows", fewRows, QRect(1470, 920, 450, 120)},
      // The panel reserves no room: 1080 - 300 would cover the icon at 1054, so the
      // bottom goes to 1053; at the top the popup starts below the icon, 2 + 24.
      {"a panel without room: above the icon", noRoomTaken, QRect(1470, 754, 450, 300)},
      {"a top panel without room: below the icon", noRoomTakenTop, QRect(1470, 26, 450, 300)},
      {"at least one row", lowKept, QRect(300, 200, 450, 40)},
      {"near the tray before there is an icon: where it was kept", noIcon, QRect(300, 200, 450, 300)},
      {"within the maximum size", narrowMaximum, QRect(300, 200, 300, 250)},
      {"docked right", Input(TPopupPosition::Docked, kRight), QRect(1470, 200, 450, 300)},
      {"docked right and bottom", Input(TPopupPosition::Docked, kRightBottom), QRect(1470, 740, 450, 300)},
      {"docked left and top", Input(TPopupPosition::Docked, kLeftTop), QRect(0, 0, 450, 300)},
      // (1920 - 450) / 2, (1080 - 300) / 2: on the whole screen, not the work area.
      {"centred", Input(TPopupPosition::Centred), QRect(735, 390, 450, 300)},
      {"user defined", Input(TPopupPosition::UserDefined), QRect(300, 200, 450, 300)},
      {"user defined off the work area", offArea, QRect(1470, 740, 450, 300)},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PlacePopup(c.in), c.expected) << c.name;
}

TEST(PopupPlacement, CtrlDragMovesOnlyAlongFreeAxes)
{
  struct TCase {
    const char* name;
    TPopupPlaceInput in;
    QRect current;
    QPoint delta;
    QRect expected;
  };
  const QRect right(1470, 200, 450, 300);
  const TCase cases[] = {
      {"docked right only: vertically only", Input(TPopupPosition::Docked, kRight), right, QPoint(-50, 30),
       QRect(1470, 230, 450, 300)},
      {"docked bottom only: horizontally only", Input(TPopupPosition::Docked, kBottom),
       QRect(1000, 740, 450, 300), QPoint(-50, -30), QRect(950, 740, 450, 300)},
      {"docked right and bottom: not at all", Input(TPopupPosition::Docked, kRightBottom),
       QRect(1470, 740, 450, 300), QPoint(-50, -30), QRect(1470, 740, 450, 300)},
      {"user defined: freely", Input(TPopupPosition::UserDefined), QRect(300, 200, 450, 300), QPoint(-50, 30),
       QRect(250, 230, 450, 300)},
      {"user defined: stops at the work area", Input(TPopupPosition::UserDefined), QRect(300, 200, 450, 300),
       QPoint(-400, 1000), QRect(0, 740, 450, 300)},
      {"near the tray: not at all", Input(TPopupPosition::NearTray), QRect(1470, 740, 450, 300),
       QPoint(-50, -30), QRect(1470, 740, 450, 300)},
      {"centred: not at all", Input(TPopupPosition::Centred), QRect(735, 390, 450, 300), QPoint(10, 10),
       QRect(735, 390, 450, 300)},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(DragPopup(c.in, c.current, c.delta), c.expected) << c.name;
}

TEST(PopupPlacement, MovesByTheWindowSystemFollowTheMode)
{
  const QRect proposed(500, 500, 450, 300);
  EXPECT_EQ(MovePopup(Input(TPopupPosition::NearTray), QRect(1470, 740, 450, 300), proposed),
            QRect(1470, 740, 450, 300));
  EXPECT_EQ(MovePopup(Input(TPopupPosition::Docked, kRight), QRect(1470, 200, 450, 300), proposed),
            QRect(1470, 500, 450, 300));
  EXPECT_EQ(MovePopup(Input(TPopupPosition::UserDefined), QRect(300, 200, 450, 300), proposed), proposed);
}

TEST(PopupPlacement, SizingKeepsTheLimitsAndTheAnchor)
{
  // A frame of 8 x 30 around the client; one row 20, all rows 200 pixels of client.
  const QSize frame(8, 30);
  const TPopupSizeLimits limits = PopupSizeLimits(20, 200);
  EXPECT_EQ(limits.minimum, QSize(100, 20));
  EXPECT_EQ(limits.maximum.height(), 201);
  struct TCase {
    const char* name;
    TPopupPlaceInput in;
    QRect proposed;
    TPanelSide panel;
    QRect expected;
  };
  auto leftPanel = Input(TPopupPosition::NearTray);
  leftPanel.workArea = QRect(60, 0, 1860, 1080);
  leftPanel.trayCorner = QPoint(10, 100);
  auto leftPanelLow = leftPanel;
  leftPanelLow.trayCorner = QPoint(10, 1000); // 1000 + 200 passes the bottom 1080
  const TCase cases[] = {
      // A 120-pixel client dragged to 80: 100 + 8; the right edge stays on the work
      // area's, as the icon's corner + 108 would pass it.
      {"a 120-pixel popup stops at 100", Input(TPopupPosition::NearTray), QRect(1490, 840, 88, 200),
       TPanelSide::Bottom, QRect(1812, 840, 108, 200)},
      {"user defined: at 100 too", Input(TPopupPosition::UserDefined), QRect(300, 200, 88, 200),
       TPanelSide::Bottom, QRect(300, 200, 108, 200)},
      // Client 400 asked for, all rows need 200: 201 + 30.
      {"no taller than the rows + 1", Input(TPopupPosition::UserDefined), QRect(300, 200, 450, 430),
       TPanelSide::Bottom, QRect(300, 200, 450, 231)},
      {"near a bottom panel the bottom edge stays", Input(TPopupPosition::NearTray),
       QRect(1470, 600, 450, 200), TPanelSide::Bottom, QRect(1470, 840, 450, 200)},
      {"near a left panel: at the icon's top when it fits", leftPanel, QRect(500, 300, 450, 200),
       TPanelSide::Left, QRect(60, 100, 450, 200)},
      {"near a left panel: bottom on the work area's when not", leftPanelLow, QRect(500, 300, 450, 200),
       TPanelSide::Left, QRect(60, 880, 450, 200)},
      {"docked right: the right edge stays", Input(TPopupPosition::Docked, kRight),
       QRect(1400, 200, 400, 200), TPanelSide::Bottom, QRect(1520, 200, 400, 200)},
      {"centred stays centred", Input(TPopupPosition::Centred), QRect(0, 0, 400, 200), TPanelSide::Bottom,
       QRect(760, 440, 400, 200)},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(SizePopup(c.in, c.proposed, limits, frame, c.panel), c.expected) << c.name;
}

TEST(PopupPlacement, PanelSideFromTheRoomItTakes)
{
  struct TCase {
    const char* name;
    QRect workArea;
    QPoint tray;
    TPanelSide expected;
  };
  const TCase cases[] = {
      {"bottom", QRect(0, 0, 1920, 1040), QPoint(1880, 1050), TPanelSide::Bottom},
      {"top", QRect(0, 30, 1920, 1050), QPoint(1880, 5), TPanelSide::Top},
      {"left", QRect(60, 0, 1860, 1080), QPoint(10, 1000), TPanelSide::Left},
      {"right", QRect(0, 0, 1860, 1080), QPoint(1870, 1000), TPanelSide::Right},
      {"no room taken, icon below the middle", kDesktop, QPoint(1880, 1050), TPanelSide::Bottom},
      {"no room taken, icon above the middle", kDesktop, QPoint(1880, 5), TPanelSide::Top},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PanelSide(c.workArea, kDesktop, c.tray), c.expected) << c.name;
}

TEST(PopupPlacement, FadeTakesSixteenStepsOfASixteenth)
{
  // 192 / 16 = 12 exactly.
  EXPECT_EQ(FadeInValues(192),
            (std::vector<int>{12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156, 168, 180, 192}));
  // 255 / 16 = 15.9375: step k rounds down to 16k - 1 until the last reaches 255.
  EXPECT_EQ(FadeInValues(255),
            (std::vector<int>{15, 31, 47, 63, 79, 95, 111, 127, 143, 159, 175, 191, 207, 223, 239, 255}));
  EXPECT_EQ(FadeInValues(0), std::vector<int>(16, 0));
}

TEST(PopupPlacement, TheHoverSquareIncludesBothEnds)
{
  const QPoint corner(100, 200);
  EXPECT_TRUE(OverTrayIcon(QPoint(100, 200), corner));
  EXPECT_TRUE(OverTrayIcon(QPoint(124, 224), corner));
  EXPECT_FALSE(OverTrayIcon(QPoint(125, 210), corner));
  EXPECT_FALSE(OverTrayIcon(QPoint(110, 199), corner));
  EXPECT_FALSE(OverTrayIcon(QPoint(99, 210), corner));
}

} // namespace
} // namespace orv
