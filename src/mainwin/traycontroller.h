#pragma once

// TTrayController: the main window's life in the notification area. It owns the
// tray icon (the program icon with today's day number), its menu pmTray, the popup
// window of coming events and the timers around them; it hides the main window to
// the tray on minimise, close and Escape as the options say, brings it back, and
// keeps a start with the session hidden unless no tray is there to come back from.

#include "engine/calendarmath.h"
#include "mainwin/popupwindow.h"
#include "platform/gui/trayiconposition.h"

#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;

namespace orv {

class TEventsContainer;
class TLanguage;
class TSettings;

/// What the controller needs of the main window. The two flags are the window's
/// own; the controller is the one that changes them after construction.
struct TTrayParts {
  QMainWindow* window = nullptr;
  TSettings* settings = nullptr;
  TLanguage* language = nullptr;
  TEventsContainer* events = nullptr;
  bool* hiddenToTray = nullptr;
  bool* placementPending = nullptr;
  /// Keeps the window's rectangle, state and scroll position in the settings.
  std::function<void()> storeWindowState;
  /// Gives the window, not yet shown, its kept rectangle (after a hidden start).
  std::function<void()> restoreWindowPlace;
  /// The start position, the layout and the list fill of a window's first showing.
  std::function<void()> applyStartPosition;
  /// The engine computes with the progress window up.
  std::function<bool()> computing;
  QWidget* progress = nullptr;
  /// The move-weekend-day window while it is open, else null: it hides and
  /// returns with the main window.
  std::function<QWidget*()> openMoveWindow;
  std::function<void()> recompute;
  /// Selects the row of this date and text in the main dates list, when shown.
  std::function<void(TDateTime date, const QString& text)> selectInDatesList;
  /// How long a hidden start waits for a tray to appear before showing the window.
  std::chrono::milliseconds trayWait{3000};
  /// The window system draws translucent windows; empty: platform/gui's answer.
  std::function<bool()> opacityWorks;
};

class TTrayController : public QObject {
  Q_OBJECT

public:
  explicit TTrayController(TTrayParts parts);
  ~TTrayController() override;

  TTrayController(const TTrayController&) = delete;
  TTrayController& operator=(const TTrayController&) = delete;

  /// The first show of the program: the window, or in a hidden start the tray icon
  /// alone (and the start-up popup a second later when it is on).
  void ShowAtStart();

  void HideMainToTray();
  /// Brings the window back (from the tray, or minimised), with the placement kept
  /// for it when the program started hidden.
  void RestoreMainFromTray();
  void ToggleMain();
  /// Escape in the main window: to the tray with "HideToTray" on, else minimised.
  void EscapePressed();
  /// A new day: the icon's number changes, the popup's list follows.
  void OnNewDay(int dayOfMonth);
  /// Refills the popup's list after the views were refilled.
  void FillPopupList(bool keepPosition);
  /// Adds or removes the tray icon as "HideToTray" says.
  void UpdateTrayIcon();

  /// The pointer moved over the tray icon: arms the 350 ms hover timer.
  void OnTrayPointerMove();
  /// The pointer rests inside the icon's 24 x 24 square (the icon found).
  [[nodiscard]] bool PointerOverTrayIcon() const;

  [[nodiscard]] QSystemTrayIcon* TrayIcon() const noexcept { return m_trayIcon.get(); }
  [[nodiscard]] TfmPopupWindow& Popup() const noexcept { return *m_popup; }
  [[nodiscard]] QMenu& TrayMenu() const noexcept { return *m_pmTray; }
  [[nodiscard]] const CTrayIconPosition& IconPosition() const noexcept { return m_position; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateMenu();
  void UpdateMenu();
  void OnActivated(QSystemTrayIcon::ActivationReason reason);
  void HoverTimerFired();
  void StartupPopupFired();
  void CheckTrayAvailable();
  void WatchPointer();
  void Exit();
  [[nodiscard]] std::optional<QPoint> TrayCorner() const;
  [[nodiscard]] bool Hidden() const noexcept { return *m_parts.hiddenToTray; }
  /// An icon in a tray that is there: only then may the window hide, or it could
  /// not be brought back.
  [[nodiscard]] bool TrayUsable() const;

  TTrayParts m_parts;
  CTrayIconPosition m_position;
  std::unique_ptr<TfmPopupWindow> m_popup;
  std::unique_ptr<QSystemTrayIcon> m_trayIcon;
  std::unique_ptr<QMenu> m_pmTray;
  QAction* m_miOpen = nullptr;
  QAction* m_miHelp = nullptr;
  QAction* m_miWebSite = nullptr;
  QAction* m_miExit = nullptr;
  int m_iconDay = 0;
  bool m_exiting = false;
  bool m_quitting = false; // the application's quit is closing the windows

  QTimer m_trayHover;    // tmTrayHover: 350 ms once, the pointer rests on the icon
  QTimer m_startupPopup; // tmStartupPopup: 1000 ms once, after a start with the session
  QTimer m_trayWait;     // tmTrayWait: a hidden start looks for a tray again
  QTimer m_trayPointer;  // tmTrayPointer: the pointer's moves over the icon, where no event tells them
  QPoint m_lastPointer;
  std::chrono::steady_clock::time_point m_trayWaitStart;
};

} // namespace orv
