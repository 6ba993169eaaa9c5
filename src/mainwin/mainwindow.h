#pragma once

// TfmMain: the program's one document window. It owns everything that lives as
// long as the process: the settings, the language, the events container with the
// date engine, the calendar view, the dates list and the dialogs around them.

#include "mainwin/computegate.h"
#include "mainwin/maincommands.h"
#include "mainwin/maindialogs.h"
#include "mainwin/mainmenu.h"
#include "mainwin/mainnavigator.h"
#include "mainwin/mainstartup.h"
#include "settings/settings.h"

#include <QDate>
#include <QMainWindow>

#include <memory>

class QStatusBar;

namespace orv {

class TCalendarGrid;
class TDates;
class TDayWatcher;
class TDrawGrid;
class TEventsContainer;
class TEventsGrid;
class TLanguage;
class TMainLayout;
class TSelectionStatistics;
class TSettingsPages;
class TSettingsPanel;
class TSplitterBar;
class TTrayController;
class TYearPanelWidget;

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

  void RecomputeViews(TRecompute request);
  void RefreshAll(TRefresh request = {});
  /// The status bar counts the calendar's selection again (its template changed).
  void RecomputeStatistics();
  void SwitchViewMode(int viewMode);
  void TogglePanel(TMainPanel panel);
  /// Fits the calendar cells to the calendar's room (forced: even without autofit).
  void FitCalendarCells(bool forced = false);
  /// Re-applies every text of the window and its dialogs from the language.
  void Retranslate();
  /// The looks of the scheme that the window's own panels and grids take.
  void ApplySchemeLooks();
  /// Answers the single-instance show request: restores a hidden or minimised window.
  void ShowFromOutside();
  /// The program's first show: the window, or after a hidden start the tray icon.
  void ShowAtStart();
  /// Something failed that the user must know of (an exception from a handler or
  /// the engine's worker): shows what, and saves the settings at once, so that
  /// nothing set so far is lost if the program cannot go on.
  void ReportFailure(const QString& what);
  /// The program ends without a close of the window (the desktop session ends, a
  /// quit signal): the engine stops and the window's place is kept, as at a close.
  void PrepareForQuit();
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
  [[nodiscard]] const TMainDialogs& Dialogs() const noexcept { return *m_dialogs; }
  [[nodiscard]] TMainMenu& Menu() const noexcept { return *m_menu; }
  /// The settings panel (pnSettings), disabled while the move window has the calendar.
  [[nodiscard]] QWidget& SettingsPanelWidget() const noexcept;
  /// The settings panel's pages.
  [[nodiscard]] TSettingsPages& Pages() const noexcept { return *m_pages; }
  /// The menu's and the keys' commands.
  [[nodiscard]] TMainCommands& Commands() const noexcept { return *m_commands; }
  /// Moving between years and months.
  [[nodiscard]] TMainNavigator& Navigator() const noexcept { return *m_navigator; }
  /// The running computation: its progress, its duration, the commands put off.
  [[nodiscard]] TComputeGate& Gate() const noexcept { return *m_gate; }
  [[nodiscard]] bool StartsHidden() const noexcept { return m_hiddenToTray; }
  /// The window was on the screen once: the settings pages refresh the views from now on.
  [[nodiscard]] bool WasShown() const noexcept { return m_shown; }
  /// The tray icon, the popup window and hiding to the tray.
  [[nodiscard]] TTrayController& Tray() const noexcept { return *m_tray; }

signals:
  /// The first paint of the main window is done (start-up measurements wait for it).
  void firstPainted();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  void CreateEngine();
  void CreateCalendarView();
  void ApplyPanelVisibility();
  void ApplyStartPosition();
  void OnNewDay(QDate date);
  void CreateTray(); // mainwindow_tray.cpp
  /// Names for a screen reader of the controls that show no text (mainwindow_access.cpp).
  void RetranslateAccessibleNames();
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
  std::unique_ptr<TMainDialogs> m_dialogs; // the dialogs themselves are children of the window

  // Start-up and state flags.
  bool m_hiddenToTray = false;
  bool m_placementPending = false;
  bool m_shown = false;
  bool m_firstPaintReported = false;
  bool m_refreshGuard = false;
  std::unique_ptr<TMainLayout> m_layout;
  std::unique_ptr<TMainMenu> m_menu;    // pmMain
  std::unique_ptr<TComputeGate> m_gate; // progress, locking and commands put off meanwhile
  std::unique_ptr<TMainNavigator> m_navigator;
  std::unique_ptr<TMainCommands> m_commands;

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
  std::unique_ptr<TSelectionStatistics> m_statistics; // the status bar's text
  std::unique_ptr<TSettingsPages> m_pages;            // the settings panel's pages
  std::unique_ptr<TTrayController> m_tray;            // its popup lists the engine's events: it goes first
};

} // namespace orv
