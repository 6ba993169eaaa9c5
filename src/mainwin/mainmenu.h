#pragma once

// TMainMenu: the main window's context menu (pmMain), shared by the calendar, the
// dates list, the year panel and the status bar. It holds the menu's items, their
// texts, the check marks that mirror the view mode and the panels, and the rules
// that decide which items a place and a day offer.

#include "engine/calendarmath.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace orv {

class TLanguage;

/// The main window's panels that the user shows and hides.
enum class TMainPanel { YearPanel, DatesList, SettingsPanel, StatusBar };

/// Every command of the menu, one per item.
enum class TMenuCommand {
  EditExistingEvents,
  AddNote,
  AddPersonalEvent,
  AddCelebration,
  MoveWeekend,
  AbortMoving,
  ConfigureMoving,
  SetAsCurrent,
  ScrollTo,
  SelectFrom,
  EditFromEventList,
  CopyEventListSelected,
  CopyEventListAll,
  ExportEventListICalendar,
  FindInDatesList,
  GoToYear,
  ImportICalendar,
  ViewModeYearly,
  ViewModeMonthly,
  YearPanelVisible,
  EventsListVisible,
  SettingsPanelVisible,
  StatusBarVisible,
  Help,
};

/// Where the menu was opened.
enum class TMenuOwner { Calendar, DatesList, YearPanel, StatusBar, Other };

/// The day cell the menu was opened on.
struct TMenuDay {
  TDateTime date = 0;
  bool dayOff = false;         // its day type, weekend moves included
  bool weekendWeekday = false; // its weekday is one of the weekend days
  bool personalOrNote = false; // it holds a personal event or a note
};

/// What the menu offers depends on this, taken when it opens.
struct TMenuContext {
  TMenuOwner owner = TMenuOwner::Other;
  std::optional<TMenuDay> day;  // the calendar's day cell under the pointer or cursor
  bool listRowEditable = false; // the dates list's selected row is a personal event or a note
  bool listEmpty = true;        // the dates list holds only its filler row
};

struct TMainMenuHandlers {
  /// Runs a command on the user's choice.
  std::function<void(TMenuCommand)> run;
  /// False for a command whose window does not exist yet: its item is offered by
  /// the same rules but disabled. Empty: every command is available.
  std::function<bool(TMenuCommand)> available;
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
  [[nodiscard]] QAction* Item(TMenuCommand command) const { return m_items.at(command); }
  void Retranslate(const TLanguage& language);
  void SyncViewMode(bool monthly);
  void SyncPanels(TPanelsShown shown);
  /// Shows, hides, enables and disables the items for `context`, which the
  /// commands then act on.
  void Offer(const TMenuContext& context);
  [[nodiscard]] const TMenuContext& Context() const noexcept { return m_context; }
  /// The items of "Use date in plugin...": one per (name, plug-in index), named
  /// "miUseInPlugin<index>"; choosing one calls `use` with the index.
  void SetPluginItems(const std::vector<std::pair<QString, int>>& items, const std::function<void(int)>& use);

private:
  [[nodiscard]] bool Available(TMenuCommand command) const;

  TMainMenuHandlers m_handlers;
  QMenu* m_menu = nullptr;
  QMenu* m_miMovingWeekendDays = nullptr;
  QMenu* m_miUseInPlugin = nullptr;
  std::map<TMenuCommand, QAction*> m_items;
  TMenuContext m_context;
  bool m_syncing = false; // the check marks follow the settings, not a choice
};

} // namespace orv
