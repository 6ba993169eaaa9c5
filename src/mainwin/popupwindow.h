#pragma once

// TfmPopupWindow: the small stay-on-top window beside the tray icon that lists the
// coming events. It shows when the pointer rests on the tray icon, at a start with
// the session, and as a preview while its settings change; it fades in and out
// where the window system draws translucent windows, and places itself near the
// tray icon, docked to screen edges, centred or where the user put it.

#include "engine/calendarmath.h"
#include "views/model/popupplacement.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class TDrawGrid;
class TEventsContainer;
class TEventsGrid;
class TLanguage;
class TSettings;

/// Why the popup shows; the numbers are those the timers and the countdown use.
enum class TPopupReason : int { StartupManual = 0, Hover = 1, Preview = 2, StartupAuto = 8 };

/// What the popup asks of the program around it. Empty functions answer no.
struct TPopupEnvironment {
  std::function<bool()> mainHiddenToTray;
  std::function<bool()> mainInForeground;
  /// The tray icon's corner (found, or the fallback corner); nullopt while the
  /// program has no icon. Empty: the fallback corner.
  std::function<std::optional<QPoint>()> trayCorner;
  /// The pointer rests on the tray icon (its 24 x 24 square, the icon found).
  std::function<bool()> pointerOverTrayIcon;
  /// The main window comes back from the tray (a double click in the list), then
  /// selects the row of this date and text in its own list.
  std::function<void(TDateTime date, const QString& text)> restoreMain;
  /// The events are computed anew before a refill that asks for it.
  std::function<void()> recompute;
  /// The window system draws translucent windows; empty: platform/gui's answer.
  std::function<bool()> opacityWorks;
  std::function<void()> openHelp;
};

class TfmPopupWindow : public QWidget {
  Q_OBJECT

public:
  TfmPopupWindow(TSettings& settings, TLanguage& language, TEventsContainer& events,
                 TPopupEnvironment environment);
  ~TfmPopupWindow() override;

  TfmPopupWindow(const TfmPopupWindow&) = delete;
  TfmPopupWindow& operator=(const TfmPopupWindow&) = delete;

  /// Shows the popup (a start-up display not when the list is empty), faded in for
  /// a hover and an automatic start-up display, and starts the reason's countdown.
  void ShowPopup(TPopupReason reason, bool takeFocus);
  /// Keeps the rectangle and hides, faded out for a hover and a start-up display.
  void HidePopup(TPopupReason reason);
  /// Whether resting on the tray icon may show the popup now (the show mode, an
  /// empty list, a visible popup, an open menu).
  [[nodiscard]] bool MayShowOnHover() const;
  /// Refills the list (computing the events first with `recompute`) and fits the
  /// window to it.
  void FillPopupList(bool keepPosition, bool recompute, bool resetToToday);
  /// Places the window by the position mode (PlacePopup of the placement model).
  void PlacePopup();
  /// The frame follows the title-bar setting.
  void ApplyBorder();

  [[nodiscard]] bool ShownByHover() const noexcept { return m_shownByHover; }
  /// No events in the popup's period (the list shows only its filler row).
  [[nodiscard]] bool ListEmpty() const;
  [[nodiscard]] TEventsGrid* List() const noexcept { return m_list.get(); }
  [[nodiscard]] TDrawGrid& Grid() const noexcept { return *m_dgrPopupEventsList; }
  /// The input of the placement model as things stand.
  [[nodiscard]] TPopupPlaceInput PlaceInput() const;
  /// True while a fade runs.
  [[nodiscard]] bool Fading() const noexcept { return m_fadeIn.isActive() || m_fadeOut.isActive(); }

signals:
  /// One step of a fade, with the opacity (0-255) it set.
  void fadeStepped(int opacity);
  void hidden();

protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void AttachInput();
  void StartCountdown(TPopupReason reason);
  void CountdownTick();
  void FadeStep(bool in);
  void StoreRect();
  void ScrollRows(int delta);
  void ApplyOpacity(int value);
  [[nodiscard]] int TargetOpacity() const;
  [[nodiscard]] bool OpacityWorks() const;
  [[nodiscard]] int RowsClientHeight() const;
  [[nodiscard]] int OneRowClientHeight() const;
  void ApplySizeLimits();
  void SetGeometryQuietly(const QRect& rect);

  TSettings& m_settings;
  TLanguage& m_language;
  TEventsContainer& m_events;
  TPopupEnvironment m_env;
  TDrawGrid* m_dgrPopupEventsList = nullptr;
  std::unique_ptr<TEventsGrid> m_list;

  // The window timers of the popup, named as the main window's timer table has them.
  QTimer m_hoverCountdown;   // tmHoverCountdown: 100 ms, a popup shown by hover
  QTimer m_previewCountdown; // tmPreviewCountdown: 100 ms, a settings preview
  QTimer m_startupCountdown; // tmStartupCountdown: 100 ms, the start-up popup with automatic hide
  QTimer m_fadeIn;           // tmFadeIn: 30 ms steps
  QTimer m_fadeOut;          // tmFadeOut: 30 ms steps
  int m_countdown = 0;       // milliseconds left
  TPopupReason m_countdownReason = TPopupReason::Hover;
  std::vector<int> m_fadeValues;
  std::size_t m_fadeIndex = 0;
  int m_fadeTarget = 255;

  bool m_shownByHover = false;
  bool m_firstShow = true;
  bool m_placing = false; // the program itself moves or sizes the window
  bool m_dragging = false;
  QPoint m_dragPos; // global pointer position of a Ctrl + drag
};

} // namespace orv
