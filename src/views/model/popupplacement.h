#pragma once

// Where the popup window of coming events goes, and how it may be moved and sized:
// pure functions of the settings, the tray icon's corner and the work area, so that
// every position mode is tested without a display. All rectangles are the popup's
// outer rectangle in screen pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <bitset>
#include <vector>

namespace orv {

/// "Popup position", the stored numbers.
enum class TPopupPosition : int { NearTray = 0, Docked = 1, Centred = 2, UserDefined = 3 };

/// The side of the screen the desktop's panel with the tray is on.
enum class TPanelSide { Left, Top, Right, Bottom };

/// The narrowest client area a user can size the popup to.
inline constexpr int kPopupMinClientWidth = 100;
/// The fade takes this many steps of a sixteenth of the target opacity each.
inline constexpr int kFadeSteps = 16;
/// Milliseconds between two fade steps.
inline constexpr int kFadeStepMs = 30;

struct TPopupPlaceInput {
  TPopupPosition mode = TPopupPosition::NearTray;
  std::bitset<4> docked;     // TDockEdge bits: left, right, top, bottom
  QRect stored;              // the rectangle kept at the last hide (its position and width count)
  int storedHeight = 0;      // the height kept at the last hide
  QSize maximum;             // "Maximum popup size"
  int rowsHeight = 0;        // every row plus the frame: the tallest useful popup
  int oneRowHeight = 0;      // one row plus the frame: the lowest popup
  QPoint trayCorner;         // the tray icon's top-left corner (or the fallback corner)
  bool trayIconKnown = true; // false before the program has an icon: near it means where it was kept
  QRect workArea;            // the screen without panels
  QRect desktop;             // the whole screen
};

/// The popup's rectangle for showing: the kept size limited by the maximum and by
/// what the rows need (never below one row), placed by the position mode, and
/// brought inside the work area. Near the tray it never covers the icon.
[[nodiscard]] QRect PlacePopup(const TPopupPlaceInput& in) noexcept;

/// `rect` pushed inside `area` (a rectangle larger than the area keeps its top-left
/// corner on the area's).
[[nodiscard]] QRect KeepInside(QRect rect, const QRect& area) noexcept;

/// Whether a Ctrl + left drag on the list may move the popup: in the user-defined
/// mode, and docked to fewer than two edges (a corner has nowhere to go).
[[nodiscard]] bool MayDragPopup(TPopupPosition mode, const std::bitset<4>& docked) noexcept;

/// The popup after a Ctrl + drag by `delta` from `current`: moved, kept inside the
/// work area and re-placed, so that docked edges stay pinned. Unchanged where the
/// drag is not allowed.
[[nodiscard]] QRect DragPopup(const TPopupPlaceInput& in, const QRect& current, QPoint delta) noexcept;

/// Where a move by the window system may take the popup: nowhere near the tray and
/// centred, along the free axis when docked, anywhere in the user-defined mode.
[[nodiscard]] QRect MovePopup(const TPopupPlaceInput& in, const QRect& current,
                              const QRect& proposed) noexcept;

/// Client size limits while the user sizes the popup: at least 100 wide and one row
/// high, no taller than every row plus one pixel.
struct TPopupSizeLimits {
  QSize minimum;
  QSize maximum;
};
[[nodiscard]] TPopupSizeLimits PopupSizeLimits(int oneRowClientHeight, int rowsClientHeight) noexcept;

/// `proposed` (a size the user dragged to) after the limits, then anchored as the
/// mode says: near the tray the edge facing the panel stays on the work area's edge,
/// docked edges stay pinned, a centred popup stays centred; pushed inside the work
/// area at the end. `frame` is the outer size minus the client size.
[[nodiscard]] QRect SizePopup(const TPopupPlaceInput& in, const QRect& proposed,
                              const TPopupSizeLimits& limits, QSize frame, TPanelSide panel) noexcept;

/// The panel side from the work area inside the screen: the side the work area
/// leaves free; with none free (a panel that reserves no room), the screen half
/// the tray icon is in, top or bottom.
[[nodiscard]] TPanelSide PanelSide(const QRect& workArea, const QRect& desktop, QPoint trayCorner) noexcept;

/// The opacity values of a fade towards `target` (0-255): a sixteenth of the target
/// more at each step, summed as a real number and rounded down; the last is `target`.
[[nodiscard]] std::vector<int> FadeInValues(int target);

/// The pointer rests on the tray icon: inside the 24 x 24 square from its top-left
/// corner, both ends included.
[[nodiscard]] bool OverTrayIcon(QPoint pointer, QPoint iconCorner) noexcept;

} // namespace orv
