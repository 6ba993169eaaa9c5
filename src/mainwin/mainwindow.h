#pragma once

// TfmMain: the program's one document window. It owns everything that lives as
// long as the process: the settings, the language, the events container with the
// date engine, the calendar view, the dates list and the dialogs around them.

#include "engine/calendarmath.h"
#include "mainwin/computegate.h"
#include "mainwin/mainmenu.h"
#include "platform/gui/desktopurl.h"
#include "settings/settings.h"
#include "views/model/navigation.h"

#include <QDate>
#include <QMainWindow>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QStatusBar;
class QTimer;

namespace orv {

class TCalendarGrid;
class TDates;
class TDayWatcher;
class TDrawGrid;
class TEventsContainer;
class TEventsGrid;
class TLanguage;
class TMainLayout;
class TSettingsPanel;
class TSplitterBar;
class TfmFind;
class TfmGoToYear;
class TfmInputBox;
class TfmMessage;
class TfmProgress;
class TfmSelectTo;
class TYearPanelWidget;
struct TShownMonth;

/// What the main window takes from its surroundings. The program uses the
/// defaults; tests put the settings into a temporary folder and fix the clock.
struct TMainEnvironment {
  QString exePath;                              // empty: the running program's path
  std::optional<TSettingsEnvironment> settings; // nullopt: the real machine
  bool startedByAutostart = false;              // the first argument was the autostart switch
  std::function<QDate()> clock;                 // today's local date; empty: the system clock
  std::chrono::milliseconds dayCheckInterval{1000};
  std::function<void(const QString&)> showMessage; // empty: the message dialog
  TUrlOpener openUrl;                              // empty: the desktop opens help pages
};

/// What TfmMain::RecomputeViews computes and refills.
struct TRecompute {
  bool updatePopup = false;
  TRefreshMode mode = TRefreshMode::None;
  bool hidePanels = false;   // the panels are hidden while the views refill
  bool keepPosition = false; // the dates list keeps its scroll position
};

/// What TfmMain::RefreshAll refreshes besides the views.
struct TRefresh {
  bool updateStatistics = false;
  bool reloadSets = false; // the selected date sets are read again from their files
  bool keepPosition = false;
};

class TfmMain : public QMainWindow {
  Q_OBJECT

public:
  explicit TfmMain(TMainEnvironment environment = {}, QWidget* parent = nullptr);
  ~TfmMain() override;

  TfmMain(const TfmMain&) = delete;
  TfmMain& operator=(const TfmMain&) = delete;

  // --- Operations the other windows use ----------------------------------------------

  /// Moves the view to another year or month; a year outside 1..9999 opens Go to
  /// year. Returns the engine's answer of an Add computation, otherwise 0.
  int GoToYearMonth(int year, int month, TRefreshMode mode);
  void RecomputeViews(TRecompute request);
  void RefreshAll(TRefresh request = {});
  void SwitchViewMode(int viewMode);
  /// A year-panel button: -1/+1 a year, -2/+2 a month.
  void NavigateByTag(int tag);
  void GoToCurrent();

  void ToggleYearPanel();
  void ToggleDatesList();
  void ToggleSettingsPanel();
  void ToggleStatusBar();

  /// Fits the calendar cells to the calendar's room (forced: even without autofit).
  void FitCalendarCells(bool forced = false);
  /// Re-applies every text of the window and its dialogs from the language.
  void Retranslate();
  /// Opens a help page in the desktop's browser; an empty topic opens the start page.
  void OpenHelp(const QString& topic);

  // --- Access for the program and its tests --------------------------------------------

  [[nodiscard]] TSettings& Settings() const noexcept { return *m_settings; }
  [[nodiscard]] TLanguage& Language() const noexcept { return *m_language; }
  [[nodiscard]] TEventsContainer& Events() const noexcept { return *m_events; }
  [[nodiscard]] TDates& Dates() const noexcept { return *m_dates; }
  /// The calendar view (yearly or monthly) that fills dgrCalendarGrid; null while
  /// the view mode switches.
  [[nodiscard]] TCalendarGrid* CalendarView() const noexcept { return m_calendar.get(); }
  /// The dates list that fills dgrEventsList; null until the list is first shown.
  [[nodiscard]] TEventsGrid* DatesList() const noexcept { return m_datesList.get(); }
  [[nodiscard]] TDrawGrid& dgrCalendarGrid() const noexcept { return *m_dgrCalendarGrid; }
  [[nodiscard]] TfmGoToYear& GoToYearDialog() const noexcept { return *m_fmGoToYear; }
  [[nodiscard]] TfmProgress& ProgressWindow() const noexcept { return *m_fmProgress; }
  [[nodiscard]] QMenu& ContextMenu() const noexcept { return *m_menu->Menu(); }
  [[nodiscard]] bool Computing() const noexcept { return m_gate->Computing(); }
  [[nodiscard]] bool StartsHidden() const noexcept { return m_hiddenToTray; }
  /// The duration of the last computation, "ss,zzz".
  [[nodiscard]] const QString& LastComputeTime() const noexcept { return m_gate->LastComputeTime(); }
  /// Answers the single-instance show request: restores a hidden or minimised window.
  void ShowFromOutside();
  /// Something failed that the user must know of (an exception from a handler or
  /// the engine's worker): shows what, and saves the settings at once, so that
  /// nothing set so far is lost if the program cannot go on.
  void ReportFailure(const QString& what);
  /// The program ends without a close of the window (the desktop session ends, a
  /// quit signal): the engine stops and the window's place is kept, as at a close.
  void PrepareForQuit();

signals:
  /// The first paint of the main window is done (start-up measurements wait for it).
  void firstPainted();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Construction, in its order.
  void CreateControls();
  void CreateDialogs();
  void CreateSettings();
  void CreateLanguage();
  void CreateEngine();
  void SelectFirstRunSets();
  void CreateCalendarView();
  void ApplyPanelVisibility();
  void ApplyStartPosition();
  /// The looks of the scheme that the window's own panels and grids take.
  void ApplySchemeLooks();

  // Navigation.
  std::optional<int> GoTo(int year, int month, TRefreshMode mode);
  int OnViewNavigate(int delta, bool repeat);
  void OnScrollRepeat();
  void UpdateContainerSettings();

  // Engine.
  void OnNewDay(QDate date);
  void Message(const QString& text);

  TMainEnvironment m_env;

  // Controls (children of the window, deleted by Qt after the members below).
  QWidget* m_pnMain = nullptr;
  TYearPanelWidget* m_yearPanel = nullptr; // pnYearParent
  TDrawGrid* m_dgrCalendarGrid = nullptr;
  QWidget* m_pnLoadingEvents = nullptr;
  TSplitterBar* m_pnSplitEvents = nullptr;
  TDrawGrid* m_dgrEventsList = nullptr;
  TSettingsPanel* m_settingsPanel = nullptr; // pnSettings
  QStatusBar* m_sbMain = nullptr;
  QTimer* m_scrollTimer = nullptr;

  // Secondary windows, owned by the main window and reused for every showing.
  TfmFind* m_fmFind = nullptr;
  TfmGoToYear* m_fmGoToYear = nullptr;
  TfmSelectTo* m_fmSelectTo = nullptr;
  TfmMessage* m_fmMessage = nullptr;
  TfmInputBox* m_fmInputBox = nullptr;
  TfmProgress* m_fmProgress = nullptr;

  // Start-up and state flags.
  bool m_hiddenToTray = false;
  bool m_placementPending = false;
  bool m_shown = false;
  bool m_firstPaintReported = false;
  bool m_refreshGuard = false;
  int m_scrollOffset = 0;
  std::unique_ptr<TMainLayout> m_layout;
  std::unique_ptr<TMainMenu> m_menu;    // pmMain
  std::unique_ptr<TComputeGate> m_gate; // progress, locking and commands put off meanwhile

  // Destroyed in reverse order: the watcher stops first, then the views, the engine,
  // the settings, which save themselves (and may report a failure in the user's
  // language), and last the language.
  std::unique_ptr<TLanguage> m_language;
  std::unique_ptr<TSettings> m_settings;
  TDates* m_dates = nullptr; // owned by m_events
  std::unique_ptr<TEventsContainer> m_events;
  std::unique_ptr<TCalendarGrid> m_calendar;
  std::unique_ptr<TEventsGrid> m_datesList;
  std::unique_ptr<TDayWatcher> m_dayWatcher;
};

} // namespace orv
