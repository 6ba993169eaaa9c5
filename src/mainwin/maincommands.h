#pragma once

// TMainCommands: what the main window's context menu and keys do besides moving
// and refreshing: setting the system date from a day, selecting a range from a
// day, aborting a weekend move, scrolling the dates list to a day, copying the
// dates list and finding text in it.

#include "engine/calendarmath.h"
#include "mainwin/mainmenu.h"

#include <QDate>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace orv {

class TfmMain;

/// What the commands take from outside the window; tests answer the questions and
/// keep the machine's clock.
struct TCommandsEnvironment {
  std::function<void(const QString&)> message;
  /// A question with Yes and No, Yes the default; true on Yes.
  std::function<bool(const QString&)> ask;
  /// Sets the machine's date, keeping the time of day; true when it was accepted.
  std::function<bool(QDate)> setSystemDate;
};

class TMainCommands {
public:
  TMainCommands(TfmMain& window, TCommandsEnvironment environment);

  /// A question with Yes and No (Yes the default); true on Yes.
  [[nodiscard]] bool Ask(const QString& question) const { return m_env.ask(question); }
  /// A message with an OK button.
  void Tell(const QString& message) const { m_env.message(message); }

  /// A menu item's command, on the day or list the menu was opened on.
  void Run(TMenuCommand command);
  /// False for the commands whose windows the program does not have yet.
  [[nodiscard]] static bool Available(TMenuCommand command);
  /// The menu's context for a place: on the calendar, the day of cell (col, row).
  [[nodiscard]] TMenuContext ContextAt(TMenuOwner owner, int col, int row) const;
  /// Opens the menu for a right click at `pos` of `widget` (on the calendar, of its
  /// cell area).
  void PopupMenu(TMenuOwner owner, QWidget* widget, QPoint pos);
  /// The menu is about to show: it offers its items for where it was opened; a
  /// menu opened by the menu key belongs to the focused control.
  void OfferMenu();

  /// A double-click on a day of the calendar: adds or edits an event there.
  void DayDoubleClick(TDateTime date, Qt::KeyboardModifiers modifiers);

  void SetAsCurrent(TDateTime date);
  void SelectFrom(TDateTime date);
  void AbortMoving(const TMenuDay& day);
  /// Opens the window that moves the weekend day `date` and lends it the calendar.
  void MoveWeekend(TDateTime date);
  /// The list of weekend moves, modal; OK stores it and refreshes everything.
  void ConfigureMoving();
  /// The move window has the calendar: clicks pick its target.
  [[nodiscard]] bool WeekendPickerActive() const noexcept { return m_weekendPicker; }
  /// A left click on the calendar while the move window has it: a day, or nullopt
  /// for any other place.
  void PickWeekendTarget(std::optional<TDateTime> date);
  void ScrollListTo(TDateTime date);
  void CopyDatesList(bool all);
  /// With `findNext` and a text searched before, goes on from the selected row;
  /// otherwise asks for the text and searches from the first row.
  void FindInDatesList(bool findNext);

private:
  /// Shows the dates list when it is hidden; false when there is no list to use.
  bool ShowDatesList();
  /// Lends the calendar to the move window (on) or takes it back (off).
  void LendCalendar(bool on);
  /// Appends a move made in the move window, stores the moves and refreshes.
  void AddWeekendMove(TDateTime from, TDateTime to);
  /// The engine takes the moves and their options; the moves are written to the
  /// settings file at once.
  void StoreWeekendMoves();

  TfmMain& m_window;
  TCommandsEnvironment m_env;
  QString m_searchText;                  // kept between searches
  std::optional<TMenuContext> m_pending; // the place of a right click
  bool m_weekendPicker = false;          // the move window has the calendar
};

} // namespace orv
