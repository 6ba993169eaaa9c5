#pragma once

// TMainMenu: the main window's context menu (pmMain), shared by the year panel, the
// dates list, the status bar and the calendar views. It holds the menu's actions,
// their texts and the check marks that mirror the view mode and the panels.

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace orv {

class TLanguage;

/// The main window's panels that the user shows and hides.
enum class TMainPanel { YearPanel, DatesList, SettingsPanel, StatusBar };

/// What the menu's items do; each is called on the user's choice only.
struct TMainMenuHandlers {
  std::function<void()> goToYear;
  std::function<void(int viewMode)> switchViewMode;
  std::function<void(TMainPanel panel)> togglePanel;
};

/// Which panels are shown, for the menu's check marks.
struct TPanelsShown {
  bool yearPanel = false;
  bool datesList = false;
  bool settingsPanel = false;
  bool statusBar = false;
};

class TMainMenu {
public:
  /// The menu is a child of `owner`, which deletes it.
  TMainMenu(QWidget* owner, TMainMenuHandlers handlers);

  [[nodiscard]] QMenu* Menu() const noexcept { return m_menu; }
  void Retranslate(const TLanguage& language);
  void SyncViewMode(bool monthly);
  void SyncPanels(TPanelsShown shown);

private:
  TMainMenuHandlers m_handlers;
  QMenu* m_menu = nullptr;
  QAction* m_miGoToYear = nullptr;
  QAction* m_miViewModeYearly = nullptr;
  QAction* m_miViewModeMonthly = nullptr;
  QAction* m_miYearPanelVisible = nullptr;
  QAction* m_miEventsListVisible = nullptr;
  QAction* m_miSettingsPanelVisible = nullptr;
  QAction* m_miStatusBarVisible = nullptr;
  bool m_syncing = false; // the check marks follow the settings, not a choice
};

} // namespace orv
